#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class HoldButtonUI;

// Buzzes softly while a hold button is held, and taps on success.
class HoldButtonHaptic : public engine::Component {
public:
    engine::Ref<HoldButtonUI> button;  // the hold button of its object when unset
    void OnCreated() override;
};
