#pragma once
#include "combat/bosses/BossAIInfoBase.h"
#include "combat/bosses/BossAbility.h"
#include "platform/core/Templates.h"

// The Machinist's tuning: the standard enemy's plus its speed-up of the train.
class MachinistBossInfo : public BossAIInfoBase {
public:
    class SpeedUpTrainAbility : public BossAbility {
    public:
        float duration = 5.0f;       // seconds of one speed-up
        float forceAmount = 250.0f;  // the push on bullets
        engine::Template speedUpTrainAbilityTemplate = "Machinist Speed Up Train";

        void ModifyBossAbility(const BossAbility& modifier) override;
        template <class V>
        void Fields(V& v) {
            v("duration", duration);
            v("forceAmount", forceAmount);
            v("speedUpTrainAbilityTemplate", speedUpTrainAbilityTemplate);
            BossAbility::Fields(v);
        }
    };

    SpeedUpTrainAbility speedUpTrainAblity;

    template <class V>
    void Fields(V& v) {
        v("speedUpTrainAblity", speedUpTrainAblity);
        BossAIInfoBase::Fields(v);
    }
};
