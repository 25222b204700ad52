#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class LocalizedLabel;
}
class UIAnimator;

// A note over the main menu when a match could not be played (its set-up failed): the message's text
// for `seconds` of game time.
class MatchMessageUI : public engine::Component {
public:
    engine::Ref<engine::LocalizedLabel> message;
    engine::Ref<UIAnimator> anim;
    float seconds = 4.0f;

    void OnCreated() override;
    void ShowMessage(const std::string& textId);

private:
    int shown_ = 0;
};
