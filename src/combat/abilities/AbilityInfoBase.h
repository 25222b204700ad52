#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/DataAsset.h"

class PlayerController;
namespace Abilities {

class AbilityBase;

// The tuning of an ability meter: how full it gets, how much a hit adds (times the running combo), how
// fast it drains idle and while the ability runs, and what a shot costs while it runs.
class AbilityInfoBase : public engine::DataAsset {
public:
    int32_t maxCombo = 5;
    float totalAmount = 400.0f;
    float increaseAmountPerShot = 10.0f;
    float decreaseAmountPerShot = 2.0f;
    float defaultTimeDuration = 10.0f;    // seconds a full meter takes to drain while idle
    float executingTimeDuration = 10.0f;  // the same while the ability runs
    float cooldownTime = 0.5f;            // seconds after the last increase before it drains

    // A new ability of this kind, bound to the player's current weapon.
    virtual std::unique_ptr<AbilityBase> CreateAbility(PlayerController& player) const = 0;

    template <class V>
    void Fields(V& v) {
        v("maxCombo", maxCombo);
        v("totalAmount", totalAmount);
        v("increaseAmountPerShot", increaseAmountPerShot);
        v("decreaseAmountPerShot", decreaseAmountPerShot);
        v("defaultTimeDuration", defaultTimeDuration);
        v("executingTimeDuration", executingTimeDuration);
        v("cooldownTime", cooldownTime);
        DataAsset::Fields(v);
    }
};

}  // namespace Abilities
