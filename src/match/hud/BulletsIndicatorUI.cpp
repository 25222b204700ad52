/*
 * Mirrors the magazine of one weapon, as a set of icons or as a bar, and times its reload. Setup
 * throws away the previous display, subscribes to the weapon and picks the form from its capacity;
 * after that, weapon events reach Shot and ReloadEnded, which update that form, while Tick
 * advances the reload bar. The weapon is held weakly, so these three lock it first and do nothing
 * once it has gone.
 */
#include "match/hud/BulletsIndicatorUI.h"

#include <fmt/format.h>
#include <algorithm>

#include "combat/weapons/WeaponBase.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "ui/UIAnimator.h"
#include "ui/bars/BarUI.h"

void SingleBulletIndicatorUI::Show() {
    if (anim) anim->Show();
}

void SingleBulletIndicatorUI::Hide() {
    if (anim) anim->Hide();
}

void BulletsIndicatorUI::Setup(const std::shared_ptr<WeaponBase>& newWeapon) {
    bullets.clear();
    if (engine::SceneObject* container = singleBulletsContainer.Get()) {
        // Walks backwards, so the indexes still to visit stay valid even if a child leaves the
        // list as it is destroyed.
        for (size_t i = container->ChildCount(); i-- > 0;)
            engine::Engine::Destroy(container->Child(i));
    }
    weapon = newWeapon;
    reloading = false;
    if (!newWeapon || !newWeapon->InfoBase) return;
    engine::Ref<BulletsIndicatorUI> self(this);
    std::weak_ptr<WeaponBase> held = newWeapon;
    // Setup does not unsubscribe from the earlier weapon, so its handlers must be able to tell
    // that they are outdated. Two weak pointers of which neither orders before the other share the
    // same owner, which compares the weapons without locking them; the expired test then rules out
    // a weapon already destroyed.
    auto current = [held](const BulletsIndicatorUI& me) {
        return !held.owner_before(me.weapon) && !me.weapon.owner_before(held) && !held.expired();
    };
    newWeapon->OnReload.Subscribe(*this, [self, current](bool started) {
        // An indicator set up for another weapon since is not driven by this one.
        if (!self || !current(*self)) return;
        if (started) {
            self->reloadingTime = 0.0f;
            self->reloading = true;
            if (BarUI* bar = self->reloadingBar.Get()) bar->SetValueWithoutLerp(0.0f, bar->max);
            if (UIAnimator* a = self->reloadingAnim.Get()) a->Show();
        } else {
            if (UIAnimator* a = self->reloadingAnim.Get()) a->Hide();
            self->ReloadEnded();
        }
    });
    newWeapon->OnBulletShot.Subscribe(*this, [self, current](glm::vec2) {
        if (self && current(*self)) self->Shot();
    });
    const int32_t capacity = newWeapon->InfoBase->capacity;
    // A capacity of 10 still gets icons and one of 11 gets the bar; Shot and ReloadEnded follow
    // the choice stored here.
    icons_ = capacity <= kMostIcons;
    if (singleBulletsContainer) singleBulletsContainer->SetActive(icons_);
    if (bulletsBarContainer) bulletsBarContainer->SetActive(!icons_);
    if (icons_) {
        engine::SceneObject* container = singleBulletsContainer.Get();
        for (int32_t i = 0; i < capacity && container && !bulletUITemplate.empty(); ++i) {
            engine::SceneObject* icon = engine::Templates::Instantiate(bulletUITemplate, container);
            icon->SetName(fmt::format("bullet_{}", i));
            auto* single = icon->GetComponent<SingleBulletIndicatorUI>();
            if (!single) continue;
            single->Show();
            bullets.emplace_back(single);
        }
        // Index 0 now holds the icon made last: for a capacity of 6 with all icons made, that is
        // bullet_5.
        std::reverse(bullets.begin(), bullets.end());
    } else if (bulletsBar) {
        bulletsBar->SetValue(static_cast<float>(capacity), static_cast<float>(capacity));
    }
}

void BulletsIndicatorUI::Shot() {
    std::shared_ptr<WeaponBase> w = weapon.lock();
    if (!w) return;
    const int32_t capacity = w->InfoBase->capacity;
    if (icons_) {
        // The weapon has taken the round off already: the first shot hides the icon made last.
        const int32_t index = capacity - w->CurrentBullets() - 1;
        // With a capacity of 6, 5 rounds left give index 6 - 5 - 1 = 0 and an empty magazine gives
        // 5. The range check covers icons that were never made, as with an empty template.
        if (index >= 0 && index < static_cast<int32_t>(bullets.size()) && bullets[index])
            bullets[index]->Hide();
    } else if (bulletsBar) {
        bulletsBar->SetValue(static_cast<float>(w->CurrentBullets()));
    }
}

void BulletsIndicatorUI::ReloadEnded() {
    std::shared_ptr<WeaponBase> w = weapon.lock();
    if (!w) return;
    // The refill is drawn from the full capacity, not from the weapon's current count.
    if (icons_) {
        for (auto& icon : bullets)
            if (icon) icon->Show();
    } else if (bulletsBar) {
        bulletsBar->SetValue(static_cast<float>(w->InfoBase->capacity));
    }
}

void BulletsIndicatorUI::Tick() {
    std::shared_ptr<WeaponBase> w = weapon.lock();
    if (!reloading || !w) return;
    reloadingTime += engine::Time::DeltaTime();
    // The weapon's base reload time, without the player's multiplier.
    if (BarUI* bar = reloadingBar.Get()) bar->SetValue(reloadingTime, w->InfoBase->reloadTime);
}
