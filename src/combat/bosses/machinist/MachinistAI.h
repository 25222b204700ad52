#pragma once
#include <memory>

#include "combat/ai/CharacterAI.h"
#include "combat/bosses/machinist/SpeedUpTrainTreeAI.h"

class MachinistBossInfo;

// The Machinist's brain: the standard movement and shoot trees plus the train's speed-up, tried on one
// frame in ten. Without a Machinist info asset it plays as the standard enemy.
class MachinistAI : public CharacterAI {
public:
    std::unique_ptr<SpeedUpTrainTreeAI> speedUpTranAI;
    MachinistBossInfo* info = nullptr;

    void Setup() override;
    void Tick() override;
};
