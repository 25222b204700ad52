#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace Utilities::UI {

// Gives an element its own sorting order so it can be brought in front of its siblings and put back.
class UIOrder : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::Canvas> canvas;
    int defaultValue = 0;
    int frontValue = 1;

    // Runs once: the element gets an overriding canvas (pointer hits follow its drawing order).
    void OnCreated() override;
    void BrintToFront();
    void SetDefault();
    void BringToFrontOnShow(bool value);

private:
    bool alreadyInit = false;
};

}  // namespace Utilities::UI
