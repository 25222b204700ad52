/*
 * Builds the two ability trees from the boss's info asset and evaluates them beside the standard
 * brain. Setup may run again and replaces both trees.
 */
#include "combat/bosses/scientist/ScientistBossAI.h"

#include "combat/PlayerController.h"
#include "combat/bosses/scientist/ScientistBossInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

void ScientistBossAI::Setup() {
    CharacterAI::Setup();
    // Dropped before the info check, so a failed check leaves both null, which Tick tests for.
    // Destroying the old water tree first also keeps its cleanup from lowering the new one's
    // water.
    glueTurretTreeAI.reset();
    waterTree.reset();
    info = Me ? dynamic_cast<ScientistBossInfo*>(Me->Info()) : nullptr;
    if (!info) {
        if (Me)
            engine::Log::Warning(
                "ScientistBossAI: the character's info asset is not a Scientist's; no abilities");
        return;
    }
    glueTurretTreeAI = std::make_unique<GlueTurretTreeAI>(Me, Enemy, &info->glueTurret);
    glueTurretTreeAI->Start();
    waterTree = std::make_unique<WaterLevelTreeAI>(Me, Enemy, &info->waterLevel);
    waterTree->Start();
}

void ScientistBossAI::Tick() {
    if (IsNotUpdating()) return;
    if (engine::Time::FrameCount() % 10 == 0) {
        if (glueTurretTreeAI) glueTurretTreeAI->Evaluate();
        if (waterTree) waterTree->Evaluate();
    }
    CharacterAI::Tick();
}
