#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class PlayerController;
class UIAnimator;

// The flash over the screen whenever the player's health changes: shown, and hidden again once shown.
class HitOverlay : public engine::Component {
public:
    engine::Ref<UIAnimator> anim;
    int32_t counter = 0;  // carried, not used

    void OnCreated() override;
    void Setup(PlayerController& player);
};
