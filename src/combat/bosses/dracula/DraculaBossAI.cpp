/*
 * Runs Dracula's two ability trees beside its movement and shooting. Setup builds and starts the
 * ability trees from the info asset and can run again, while the particle pool is made once and
 * kept. Tick evaluates each tree on its own frame rhythm and holds movement back during a teleport
 * run.
 */
#include "combat/bosses/dracula/DraculaBossAI.h"

#include "combat/PlayerController.h"
#include "combat/bosses/dracula/DraculaAIInfo.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void DraculaBossAI::Setup() {
    // The old trees go first, so when the info asset turns out to be of another kind none is left
    // for Tick to evaluate.
    turnOffLightsTree.reset();
    teleportTree.reset();
    CharacterAI::Setup();
    draculaInfo = Me ? dynamic_cast<const DraculaAIInfo*>(Me->Info()) : nullptr;
    if (!draculaInfo) {
        engine::Log::Error("DraculaBossAI on '" + Owner().Name() +
                           "': the character's info asset is not Dracula's; it has no abilities");
        return;
    }
    turnOffLightsTree =
        std::make_unique<DraculaTurnOffLightsTree>(Me, Enemy, &draculaInfo->turnOffLightsAbility);
    turnOffLightsTree->Start();
    teleportTree = std::make_unique<DraculaTeleportTreeAI>(Me, Enemy, &draculaInfo->teleportAbility);
    teleportTree->Start();
    if (!pool && draculaInfo->teleportAbility.vfx)
        pool = std::make_unique<ParticlePool>(draculaInfo->teleportAbility.vfx, kPooledEffects);
}

void DraculaBossAI::Tick() {
    if (IsNotUpdating()) return;
    const int64_t frame = engine::Time::FrameCount();
    // Outside a teleport run, frame 30 gives each tree a turn, frame 32 only movement and frame 33
    // only shooting.
    if (frame % 10 == 0) {
        if (turnOffLightsTree) turnOffLightsTree->Evaluate();
        if (teleportTree) teleportTree->Evaluate();
    }
    // Asked after the ability trees had their turn, so a run that has just begun already holds
    // movement; shooting goes on.
    const bool teleporting = teleportTree && teleportTree->Node() && teleportTree->Node()->IsExecuting();
    if (movementAI && frame % 2 == 0 && !teleporting) movementAI->Evaluate();
    if (shootAI && frame % 3 == 0) shootAI->Evaluate();
}

void DraculaBossAI::OnRemoved() {
    if (pool) pool->Clear();
}

void DraculaBossAI::PlayTeleportEffect(glm::vec3 position) {
    engine::ParticleSystem* effect = pool ? pool->Spawn(nullptr) : nullptr;
    if (!effect) return;
    // Placed before it plays, so the first particles start at the given position.
    effect->Owner().SetPosition(position);
    effect->Play();
    // Back a second later, by the pool itself: nothing is made per teleport.
    if (engine::ObjectPool* effects = pool->Pool()) effects->Return(&effect->Owner(), 1.0f);
}
