#pragma once
#include <memory>

#include "combat/ai/CharacterAI.h"
#include "combat/bosses/scientist/GlueTurretTreeAI.h"
#include "combat/bosses/scientist/WaterLevelTreeAI.h"

class ScientistBossInfo;

// The Scientist's brain: the standard movement and shoot trees plus the glue turret and the toxic
// water, both tried on one frame in ten. Without a Scientist info asset it plays as the standard enemy.
class ScientistBossAI : public CharacterAI {
public:
    std::unique_ptr<GlueTurretTreeAI> glueTurretTreeAI;
    std::unique_ptr<WaterLevelTreeAI> waterTree;
    ScientistBossInfo* info = nullptr;

    void Setup() override;
    void Tick() override;
};
