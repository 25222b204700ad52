/*
 * Holds the two ability records by value and gives them to a visitor ahead of the base's fields;
 * DraculaBossAI passes their addresses to the trees.
 */
#pragma once
#include "combat/bosses/BossAIInfoBase.h"
#include "combat/bosses/dracula/DraculaAbilities.h"

// Dracula's tuning: its lights-out and its teleport run.
class DraculaAIInfo : public BossAIInfoBase {
public:
    TurnOffLightsAbility turnOffLightsAbility;
    DraculaTeleportAbility teleportAbility;

    template <class V>
    void Fields(V& v) {
        v("turnOffLightsAbility", turnOffLightsAbility);
        v("teleportAbility", teleportAbility);
        BossAIInfoBase::Fields(v);
    }
};
