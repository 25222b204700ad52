#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Label;
}
class BarUI;
class PlayerController;
class UIAnimator;

// A bar of the player's weapon that fills over its reload time while `reloading` is set, and over its
// draw time while `drawing` is. Nothing in the game sets either yet; whoever shows a weapon change
// or a reload this way sets them and `player`.
class WeaponUI : public engine::Component {
public:
    engine::Ref<PlayerController> player;
    engine::Ref<engine::Label> text;
    engine::Ref<BarUI> timeBar;
    engine::Ref<UIAnimator> barAnimator;
    bool reloading = false;
    float reloadTime = 0.0f;
    float drawTime = 0.0f;
    bool drawing = false;

    void Setup() {}
    void Tick() override;
};
