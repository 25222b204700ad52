#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
}
class BarUI;
class UIAnimator;
class WeaponBase;

// One round of the ammunition icons.
class SingleBulletIndicatorUI : public engine::Component {
public:
    engine::Ref<UIAnimator> anim;
    void Show();
    void Hide();
};

// The player's ammunition: one icon per round for magazines of up to ten, a bar for larger ones, and
// under it the reload bar filling over the weapon's reload time while it reloads.
class BulletsIndicatorUI : public engine::Component {
public:
    static constexpr int kMostIcons = 10;

    std::weak_ptr<WeaponBase> weapon;
    std::string bulletUITemplate;  // the template of one icon
    engine::Ref<BarUI> bulletsBar;
    engine::Ref<engine::SceneObject> singleBulletsContainer;
    engine::Ref<engine::SceneObject> bulletsBarContainer;
    std::vector<engine::Ref<SingleBulletIndicatorUI>> bullets;
    engine::Ref<UIAnimator> reloadingAnim;
    engine::Ref<BarUI> reloadingBar;
    bool reloading = false;
    float reloadingTime = 0.0f;

    // Rebuilds the indicator for the weapon; with none it only clears.
    void Setup(const std::shared_ptr<WeaponBase>& newWeapon);
    void Tick() override;

private:
    void Shot();
    void ReloadEnded();
    bool icons_ = false;
};
