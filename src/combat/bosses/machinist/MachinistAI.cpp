/*
 * Adds the train speed-up tree to the standard brain and evaluates it every tenth frame, ahead of
 * the standard tick.
 */
#include "combat/bosses/machinist/MachinistAI.h"

#include "combat/PlayerController.h"
#include "combat/bosses/machinist/MachinistBossInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

void MachinistAI::Setup() {
    CharacterAI::Setup();
    // Dropped before the info check, so a set-up without Machinist info does not keep the previous
    // tree.
    speedUpTranAI.reset();
    info = Me ? dynamic_cast<MachinistBossInfo*>(Me->Info()) : nullptr;
    if (!info) {
        if (Me)
            engine::Log::Warning(
                "MachinistAI: the character's info asset is not a Machinist's; no abilities");
        return;
    }
    speedUpTranAI = std::make_unique<SpeedUpTrainTreeAI>(Me, Enemy, &info->speedUpTrainAblity);
    speedUpTranAI->Start();
}

void MachinistAI::Tick() {
    if (IsNotUpdating()) return;
    if (speedUpTranAI && engine::Time::FrameCount() % 10 == 0) speedUpTranAI->Evaluate();
    CharacterAI::Tick();
}
