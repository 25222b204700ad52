#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class PlayerAnimation;
class WeaponBase;
class WeaponInfoBase;

// Puts a weapon in a character's hands 0.5 s after the first tick, and again on every tick where `set`
// is true (which clears it), then fades the character in.
class TestSetWeapon : public engine::Component {
public:
    engine::Ref<PlayerAnimation> anim;
    std::shared_ptr<WeaponInfoBase> Weapon_;
    bool set = false;

    void OnFirstTick() override;
    void Tick() override;

private:
    void SetWeapon();
    std::shared_ptr<WeaponBase> weapon_;  // the animation holds it weakly
};
