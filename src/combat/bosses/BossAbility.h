#pragma once
#include <cstdint>

// One boss ability's tuning inside the boss's info asset: how often it may be used, how many times in
// a match, and from which loss of health on.
class BossAbility {
public:
    virtual ~BossAbility() = default;

    float cooldown = 10.0f;                   // seconds from a completed use to the next attempt
    float probability = 1.0f;                 // kept with the data; no decision reads it
    float healthPercentageToActivate = 0.0f;  // available while health is below this fraction of the full
    int32_t uses = -1;                        // completed uses allowed per match; -1 is unlimited

    // Takes the modifier's cooldown, uses and health threshold (not its probability). A kind with
    // values of its own first calls this, then copies them when the modifier is of its kind.
    virtual void ModifyBossAbility(const BossAbility& modifier) {
        cooldown = modifier.cooldown;
        uses = modifier.uses;
        healthPercentageToActivate = modifier.healthPercentageToActivate;
    }

    template <class V>
    void Fields(V& v) {
        v("cooldown", cooldown);
        v("probability", probability);
        v("healthPercentageToActivate", healthPercentageToActivate);
        v("uses", uses);
    }
};
