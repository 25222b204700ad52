#pragma once
#include <memory>

#include "combat/OverrideValues.h"

class PlayerAIInfoBase;

// The enemy tuning modifier that a bounty offer or a survival level holds: Modify hands out a tuned fresh
// copy of an enemy's info asset for each generated enemy, so the catalogue's asset is never changed.
class AIModifyInfo {
public:
    using Rate = OverrideValue<float>;
    using RateBool = OverrideValue<bool>;
    using RateDouble = OverrideValue<double>;
    using RateString = OverrideValue<std::string>;
    using RateLong = OverrideLong;

    bool active = false;
    RateLong health;
    Rate movementReactionTime;
    Rate movementCooldown;
    Rate triggerCooldown;
    Rate shootReactionTime;
    Rate accuracy;
    Rate airAccuaracyMultiplier;  // replaces the air accuracy, it does not multiply it
    Rate bulletSpeedMultiplier;
    Rate reloadTimeMultiplier;
    RateDouble damageMultiplier;
    Rate movementSpeed;

    // A copy of the asset, of its own kind, with the active overrides applied; a plain copy when the
    // modifier is not active.
    std::shared_ptr<PlayerAIInfoBase> Modify(const PlayerAIInfoBase& asset) const;

    template <class V>
    void Fields(V& v) {
        v("active", active);
        v("health", health);
        v("movementReactionTime", movementReactionTime);
        v("movementCooldown", movementCooldown);
        v("triggerCooldown", triggerCooldown);
        v("shootReactionTime", shootReactionTime);
        v("accuracy", accuracy);
        v("airAccuaracyMultiplier", airAccuaracyMultiplier);
        v("bulletSpeedMultiplier", bulletSpeedMultiplier);
        v("reloadTimeMultiplier", reloadTimeMultiplier);
        v("damageMultiplier", damageMultiplier);
        v("movementSpeed", movementSpeed);
    }
};
