#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "tutorials/cinematics/SpeechBubbleUI.h"

// Types a text into a speech bubble of a test scene: on a tick where `set` is on, the bubble gets
// `text` at its own speed and `set` goes off again.
class TestSpeechBubble : public engine::Component {
public:
    engine::Ref<Utilities::UI::SpeechBubbleUI> bubble;
    std::string text;
    bool set = false;

    void Tick() override;
};
