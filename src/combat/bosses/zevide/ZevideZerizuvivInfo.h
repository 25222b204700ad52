#pragma once
#include <glm/glm.hpp>

#include "combat/bosses/AbilityKind.h"
#include "combat/bosses/BossAIInfoBase.h"
#include "combat/bosses/BossAbility.h"
#include "platform/core/Templates.h"

// The gas thrower's tuning: how long a throw takes and its three gases (cover for itself, cover over
// the player's side, and the damaging gas on one of the player's platforms).
class ZevideZerizuvivInfo : public BossAIInfoBase {
public:
    // A gas thrown to a fixed position.
    class GasAbility : public BossAbility {
    public:
        glm::vec3 position{0.0f};
        engine::Template gas;   // a ZevideZerizuvivGas
        float emitTime = 3.0f;  // seconds the cloud emits

        void ModifyBossAbility(const BossAbility& modifier) override {
            if (const auto* same = AbilityKind::ModifyShared(*this, modifier, "gas"))
                emitTime = same->emitTime;
        }
        template <class V>
        void Fields(V& v) {
            v("position", position);
            v("gas", gas);
            v("emitTime", emitTime);
            BossAbility::Fields(v);
        }
    };

    // A gas thrown onto a random platform of the player that damages the player inside it; its
    // template is a PsychoGasDamage.
    class GasDamageAbility : public GasAbility {
    public:
        float damagePerSecond = 0.1f;

        void ModifyBossAbility(const BossAbility& modifier) override {
            if (const auto* same = AbilityKind::ModifyShared(*this, modifier, "damage gas")) {
                emitTime = same->emitTime;
                damagePerSecond = same->damagePerSecond;
            }
        }
        template <class V>
        void Fields(V& v) {
            v("damagePerSecond", damagePerSecond);
            GasAbility::Fields(v);
        }
    };

    float throwTime = 0.5f;  // from the start of the throw to the release of the gas
    GasAbility coverAbility;
    GasAbility coverEnemyAbility;
    GasDamageAbility damageAbility;

    template <class V>
    void Fields(V& v) {
        v("throwTime", throwTime);
        v("coverAbility", coverAbility);
        v("coverEnemyAbility", coverEnemyAbility);
        v("damageAbility", damageAbility);
        BossAIInfoBase::Fields(v);
    }
};
