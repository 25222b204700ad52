/*
 * Each class pairs the text shown for an improvement with the change it makes to a weapon.
 * ModifyInstance edits the weapon it is given and returns the same pointer, so the caller must
 * pass a non-null copy, as WeaponPurchasableLevel does. Fractions apply to the current value, so
 * those of successive levels compound: two cuts of 0.5 leave a quarter, not zero.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <memory>

#include "combat/weapons/WeaponInfoShotgun.h"
#include "progression/weapons/WeaponImprovementBase.h"

// The seven kinds of weapon improvement. Fractions scale a value; counts add a whole number.

class WeaponImproveReloadTime : public WeaponImprovementBase {
public:
    ImprovementInfo ImprovementText() const override {
        // Fractions are shown as percentages: 0.25 gives 25.
        return {"upgrades.weapons.reload_time", "RELOAD", m_value * 100.0f};
    }
    std::shared_ptr<WeaponInfoBase> ModifyInstance(std::shared_ptr<WeaponInfoBase> w) const override {
        // A positive value shortens the reload: 2.0 with 0.25 becomes 1.5. A value of 1 brings it
        // to zero, and nothing here stops a larger one from making it negative.
        w->reloadTime -= w->reloadTime * m_value;
        return w;
    }
};

class WeaponImproveFireRate : public WeaponImprovementBase {
public:
    ImprovementInfo ImprovementText() const override {
        return {"upgrades.weapons.fire_rate", "FIRE_RATE", m_value * 100.0f};
    }
    std::shared_ptr<WeaponInfoBase> ModifyInstance(std::shared_ptr<WeaponInfoBase> w) const override {
        // A faster rate means a shorter cooldown, hence the minus: 0.5 with 0.5 becomes 0.25,
        // which allows twice the shots in the same time.
        w->shootCooldown -= w->shootCooldown * m_value;
        return w;
    }
};

class WeaponImproveDamage : public WeaponImprovementBase {
public:
    ImprovementInfo ImprovementText() const override {
        return {"upgrades.weapons.damage", "DAMAGE", m_value * 100.0f};
    }
    std::shared_ptr<WeaponInfoBase> ModifyInstance(std::shared_ptr<WeaponInfoBase> w) const override {
        // Added to the present damage: 40 with 0.25 becomes 50.
        w->damagePerBullet += w->damagePerBullet * static_cast<double>(m_value);
        return w;
    }
};

class WeaponImproveBulletSpeed : public WeaponImprovementBase {
public:
    ImprovementInfo ImprovementText() const override {
        return {"upgrades.weapons.bullet_speed", "BULLET_SPEED", m_value * 100.0f};
    }
    std::shared_ptr<WeaponInfoBase> ModifyInstance(std::shared_ptr<WeaponInfoBase> w) const override {
        // 20 with 0.5 becomes 30.
        w->bulletSpeed += w->bulletSpeed * m_value;
        return w;
    }
};

class WeaponImproveSpread : public WeaponImprovementBase {
public:
    ImprovementInfo ImprovementText() const override {
        return {"upgrades.weapons.bullet_spread", "BULLET_SPREAD", m_value * 100.0f};
    }
    std::shared_ptr<WeaponInfoBase> ModifyInstance(std::shared_ptr<WeaponInfoBase> w) const override {
        // Spread exists only on shotguns, so another kind of weapon comes back unchanged. For a
        // shotgun a positive value narrows it: 8 with 0.25 becomes 6.
        if (auto* shotgun = dynamic_cast<WeaponInfoShotgun*>(w.get()))
            shotgun->spread -= shotgun->spread * m_value;
        return w;
    }
};

class WeaponImproveCapacity : public WeaponImprovementBase {
public:
    ImprovementInfo ImprovementText() const override {
        // A count, so it is shown as it stands, without the factor of 100.
        return {"upgrades.weapons.bullet_count", "BULLET_COUNT", m_value};
    }
    std::shared_ptr<WeaponInfoBase> ModifyInstance(std::shared_ptr<WeaponInfoBase> w) const override {
        // trunc drops the fraction towards zero: 2.9 adds 2 and -1.5 takes away 1. The text above
        // still shows the untruncated value.
        w->capacity += static_cast<int32_t>(std::trunc(m_value));
        return w;
    }
};

class WeaponImprovePellets : public WeaponImprovementBase {
public:
    ImprovementInfo ImprovementText() const override {
        return {"upgrades.weapons.pellets_count", "PELLETS_COUNT", m_value};
    }
    std::shared_ptr<WeaponInfoBase> ModifyInstance(std::shared_ptr<WeaponInfoBase> w) const override {
        // Like spread, this touches shotguns only; the count is cut to a whole number as for
        // capacity.
        if (auto* shotgun = dynamic_cast<WeaponInfoShotgun*>(w.get()))
            shotgun->pelletsCount += static_cast<int32_t>(std::trunc(m_value));
        return w;
    }
};
