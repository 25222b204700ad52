/*
 * Builds the boss's two ability trees from its info asset and evaluates them on frames whose count
 * divides by ten. Setup must come first: until it finds a Pulse info both pointers are null, which
 * Tick allows for.
 */
#include "combat/bosses/pulse/PulseBossAI.h"

#include "combat/PlayerController.h"
#include "combat/bosses/pulse/PulseAIInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

void PulseBossAI::Setup() {
    CharacterAI::Setup();
    // Cleared before the info check, so a repeated Setup that finds no Pulse info keeps no tree
    // from before.
    shieldAI.reset();
    changeWeapons.reset();
    auto* info = Me ? dynamic_cast<PulseAIInfo*>(Me->Info()) : nullptr;
    if (!info) {
        if (Me)
            engine::Log::Warning(
                "PulseBossAI: the character's info asset is not a Pulse boss's; no abilities");
        return;
    }
    shieldAI = std::make_unique<PulseShieldTreeAI>(Me, Enemy, &info->shieldAbility);
    shieldAI->Start();
    changeWeapons = std::make_unique<ChangeWeaponsTreeAI>(Me, Enemy, &info->changeWeaponsAbility);
    changeWeapons->Start();
}

void PulseBossAI::Tick() {
    CharacterAI::Tick();
    if (IsNotUpdating() || engine::Time::FrameCount() % 10 != 0) return;
    if (changeWeapons) changeWeapons->Evaluate();
    if (shieldAI) shieldAI->Evaluate();
}
