#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Graphic;
}

// The look of an on/off switch: the knob slides right by its width when on, and knob and track take the
// on or off colour.
class SwitchUI : public engine::Component {
public:
    engine::Ref<engine::Graphic> knob;
    engine::Ref<engine::Graphic> background;
    engine::Color tColor{0, 1, 1, 1};  // cyan
    engine::Color fColor = engine::Color::White();
    bool val = false;

    void SetState(bool value);
    void OnCreated() override { SetState(val); }
};
