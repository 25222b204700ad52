#pragma once
#include <cstdint>

#include "combat/bosses/BossAIInfoBase.h"
#include "combat/bosses/BossAbility.h"
#include "combat/bosses/ChangeWeaponsAbility.h"
#include "combat/bosses/pulse/ShieldController.h"

// The Pulse boss's tuning: the standard enemy's plus its shield and its weapon switch.
class PulseAIInfo : public BossAIInfoBase {
public:
    class ShieldAbility : public BossAbility {
    public:
        float maxActiveTime = 20.0f;  // seconds the shield stays up at most
        uint64_t health = 100000;     // the shield's own health
        ShieldController::RicochetType ricochetType = ShieldController::RicochetType::ToPlayer;

        // Also takes the modifier's time and health, never its way of returning shots.
        void ModifyBossAbility(const BossAbility& modifier) override;
        template <class V>
        void Fields(V& v) {
            v("maxActiveTime", maxActiveTime);
            v("health", health);
            v("ricochetType", ricochetType);
            BossAbility::Fields(v);
        }
    };

    ShieldAbility shieldAbility;
    ChangeWeaponsTreeAI_Ability changeWeaponsAbility;

    template <class V>
    void Fields(V& v) {
        v("shieldAbility", shieldAbility);
        v("changeWeaponsAbility", changeWeaponsAbility);
        BossAIInfoBase::Fields(v);
    }
};
