/*
 * Builds the boss's three laser trees around one shared machine manager and evaluates them through
 * a combined tree. Setup has to run before Tick places lasers; with the wrong info asset the trees
 * stay null and only the standard brain runs.
 */
#include "combat/bosses/rat/RatBossAI.h"

#include "combat/PlayerController.h"
#include "combat/bosses/rat/RatAIInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

void RatBossAI::Setup() {
    // The combined tree holds raw pointers to the other three, so it goes first. Dropping them all
    // before the manager is replaced also releases their shares in the old one.
    tree.reset();
    attackAI.reset();
    specialAttackAI.reset();
    defensiveLaserAI.reset();
    controller = Me ? std::make_shared<LaserMachinesManager>(*Me) : nullptr;
    CharacterAI::Setup();
    const auto* info = Me ? dynamic_cast<const RatAIInfo*>(Me->Info()) : nullptr;
    if (!info) {
        engine::Log::Error("RatBossAI on '" + Owner().Name() +
                           "': the character's info asset is not the rat boss's; it places no lasers");
        return;
    }
    specialAttackAI = std::make_unique<LaserTreeAI>(Me, Enemy, &info->specialAttackAbility, controller, true);
    specialAttackAI->Start();
    attackAI = std::make_unique<LaserTreeAI>(Me, Enemy, &info->attackAbility, controller, false);
    attackAI->Start();
    defensiveLaserAI = std::make_unique<DefensiveLaserTreeAI>(Me, Enemy, &info->defensiveAbility, controller);
    defensiveLaserAI->Start();
    tree = std::make_unique<MultipleAbilitiesTreeAI>(
        Me, Enemy,
        std::vector<Custom::AI::AIBehaviourTree*>{defensiveLaserAI.get(), specialAttackAI.get(),
                                                  attackAI.get()},
        kSharedCooldown);
    tree->Start();
}

void RatBossAI::Tick() {
    CharacterAI::Tick();
    if (IsNotUpdating() || !tree) return;
    // At 60 frames a second this gives six evaluations a second.
    if (engine::Time::FrameCount() % 10 == 0) tree->Evaluate();
}

// A tree that was not built counts as zero, so this can be read even when Setup stopped early.
float RatBossAI::TimeInsideLaser() const {
    return (attackAI ? attackAI->TimeInsideLaser : 0.0f) +
           (specialAttackAI ? specialAttackAI->TimeInsideLaser : 0.0f);
}
