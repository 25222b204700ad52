#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class UIAnimator;
class UIScreenConnector;

// One touch marker.
class FeedbackUI : public engine::Component {
public:
    engine::Ref<UIAnimator> anim;
    engine::Ref<UIScreenConnector> connector;

    // At a screen point.
    void Show(glm::vec2 screen);
    // At a canvas position (anchored to the canvas's centre).
    void ShowWithAnchored(glm::vec2 anchored);

private:
    void Play();
};
