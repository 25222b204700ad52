#pragma once
#include <cstdint>

#include "combat/bosses/AbilityKind.h"
#include "combat/bosses/BossAIInfoBase.h"
#include "combat/bosses/BossAbility.h"
#include "platform/core/Templates.h"

// The rat boss's tuning: its attack lasers (one at the height it stands at), the special attack (one
// at every platform of its stack) and the defensive laser that walls off the player's shots.
class RatAIInfo : public BossAIInfoBase {
public:
    class AttackLasers : public BossAbility {
    public:
        engine::Template laserTemplate;  // a LaserMachine
        uint64_t damagePerSecond = 1000;
        uint64_t health = 200;  // of each machine

        void ModifyBossAbility(const BossAbility& modifier) override {
            if (const auto* same = AbilityKind::ModifyShared(*this, modifier, "attack lasers")) {
                damagePerSecond = same->damagePerSecond;
                health = same->health;
            }
        }
        template <class V>
        void Fields(V& v) {
            v("laserTemplate", laserTemplate);
            v("damagePerSecond", damagePerSecond);
            v("health", health);
            BossAbility::Fields(v);
        }
    };

    class DefensiveLasers : public BossAbility {
    public:
        engine::Template laserTemplate;
        uint64_t health = 400;

        void ModifyBossAbility(const BossAbility& modifier) override {
            if (const auto* same = AbilityKind::ModifyShared(*this, modifier, "defensive laser"))
                health = same->health;
        }
        template <class V>
        void Fields(V& v) {
            v("laserTemplate", laserTemplate);
            v("health", health);
            BossAbility::Fields(v);
        }
    };

    AttackLasers attackAbility;
    AttackLasers specialAttackAbility;
    DefensiveLasers defensiveAbility;

    template <class V>
    void Fields(V& v) {
        v("attackAbility", attackAbility);
        v("specialAttackAbility", specialAttackAbility);
        v("defensiveAbility", defensiveAbility);
        BossAIInfoBase::Fields(v);
    }
};
