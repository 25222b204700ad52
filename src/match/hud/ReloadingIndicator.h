#pragma once
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class Image;
}
class PlayerController;
class UIAnimator;
class WeaponInfoBase;

// The reload ring: while the player's weapon reloads, a circle fills over the reload time and the
// ring's bullet icons appear one by one, the last one step before the end.
class ReloadingIndicator : public engine::Component {
public:
    engine::Ref<engine::Image> progress;  // a radial fill, 0 to 1
    std::vector<engine::Ref<UIAnimator>> bullets;
    engine::Ref<UIAnimator> anim;
    std::shared_ptr<WeaponInfoBase> Weapon;
    float lastShowTime = std::numeric_limits<float>::infinity();
    float reloadTime = 0.0f;

    void OnCreated() override;
    void Setup(PlayerController& player);
    void Tick() override;

private:
    engine::Routine ShowRoutine(std::shared_ptr<WeaponInfoBase> weapon);
    engine::Routine BulletRoutine();
    void HideBullets();
    engine::RoutineHandle show_, bulletsRoutine_;
    float bulletDelay_ = 0.0f;
};
