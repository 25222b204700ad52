#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/AnimationCurve.h"

class PlayerAIInfoBase;

// Tuning of an enemy made from its level number alone: each value is a base plus a curve over the
// level's place in the whole progression.
class SurvivalProceduralRatesInfo {
public:
    struct Rate {
        float baseValue = 0;
        float curveMultiplier = 0;
        engine::AnimationCurve curve;

        // baseValue + curveMultiplier x curve(level / maxLevel, clamped to [0, 1]).
        float Get(int32_t level, int32_t maxLevel) const;

        template <class V>
        void Fields(V& v) {
            v("baseValue", baseValue);
            v("curveMultiplier", curveMultiplier);
            v("curve", curve);
        }
    };

    Rate health;
    Rate moveReactionTime;
    Rate movementCooldown;
    Rate triggerCooldown;
    Rate shootReactionTime;
    Rate accuracy;
    Rate airAccuaracyMultiplier;
    Rate bulletSpeedMultiplier;
    Rate reloadTimeMultiplier;
    Rate damageMultiplier;

    // A copy of the enemy info with every rated value evaluated at (level, levelCount). A negative
    // health rate gives no health (0).
    std::shared_ptr<PlayerAIInfoBase> GeneratePlayerInfo(const PlayerAIInfoBase& enemy, int32_t level,
                                                         int32_t levelCount) const;

    template <class V>
    void Fields(V& v) {
        v("health", health);
        v("moveReactionTime", moveReactionTime);
        v("movementCooldown", movementCooldown);
        v("triggerCooldown", triggerCooldown);
        v("shootReactionTime", shootReactionTime);
        v("accuracy", accuracy);
        v("airAccuaracyMultiplier", airAccuaracyMultiplier);
        v("bulletSpeedMultiplier", bulletSpeedMultiplier);
        v("reloadTimeMultiplier", reloadTimeMultiplier);
        v("damageMultiplier", damageMultiplier);
    }
};
