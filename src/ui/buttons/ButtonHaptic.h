#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
}

// A selection tap when its button is pressed (a ButtonEvents, on the pointer going down) or clicked.
class ButtonHaptic : public engine::Component {
public:
    engine::Ref<engine::Button> button;  // the button of its object when unset
    void Haptic();
    void OnCreated() override;
};
