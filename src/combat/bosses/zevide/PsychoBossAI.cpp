/*
 * Builds three gas trees from the info asset and puts them behind one tree that chooses among
 * them. Tick runs the standard brain first and then, on some frames, that combined tree. Without
 * the right info asset no tree exists and only the standard brain runs.
 */
#include "combat/bosses/zevide/PsychoBossAI.h"

#include "combat/PlayerController.h"
#include "combat/bosses/zevide/ZevideZerizuvivInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

void PsychoBossAI::Setup() {
    // The combined tree holds plain pointers to the three gas trees, so it goes before them.
    tree.reset();
    defaultGasAI.reset();
    enemyGasAI.reset();
    damageGasAI.reset();
    CharacterAI::Setup();
    const auto* info = Me ? dynamic_cast<const ZevideZerizuvivInfo*>(Me->Info()) : nullptr;
    if (!info) {
        engine::Log::Error("PsychoBossAI on '" + Owner().Name() +
                           "': the character's info asset is not the gas thrower's; it throws no gas");
        return;
    }
    defaultGasAI = std::make_unique<PsychoTreeAI>(Me, Enemy, &info->coverAbility, false);
    defaultGasAI->Start();
    damageGasAI = std::make_unique<PsychoTreeAI>(Me, Enemy, &info->damageAbility, true);
    damageGasAI->Start();
    enemyGasAI = std::make_unique<PsychoTreeAI>(Me, Enemy, &info->coverEnemyAbility, true);
    enemyGasAI->Start();
    tree = std::make_unique<MultipleAbilitiesTreeAI>(
        Me, Enemy,
        std::vector<Custom::AI::AIBehaviourTree*>{defaultGasAI.get(), damageGasAI.get(), enemyGasAI.get()},
        kSharedCooldown);
    tree->Start();
}

void PsychoBossAI::Tick() {
    CharacterAI::Tick();
    if (IsNotUpdating() || !tree) return;
    if (engine::Time::FrameCount() % 10 == 0) tree->Evaluate();
}

float PsychoBossAI::TotalTimeInsideGas() const {
    // The boss's own cover is left out, as its tree is built with counting off; a tree not built
    // adds 0.
    return (damageGasAI ? damageGasAI->TimeInsideGas : 0.0f) +
           (enemyGasAI ? enemyGasAI->TimeInsideGas : 0.0f);
}
