#include "combat/ai/CharacterAI.h"

#include "combat/PlayerController.h"
#include "combat/ai/PlayerAIInfoBase.h"
#include "match/managers/GameManagerBase.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

void CharacterAI::OnCreated() {
    // Built in code there is no editor to point Me at the character of this object.
    if (!Me) Me = Owner().GetComponent<PlayerController>();
    if (initOnCreated) Setup();
}

void CharacterAI::Setup() {
    if (Me && !dynamic_cast<PlayerAIInfoBase*>(Me->Info())) {
        // The trees read all their tuning from the enemy's info asset.
        engine::Log::Error(
            "CharacterAI on '" + Owner().Name() +
            "': the character's info asset is not an enemy tuning asset; the brain stays idle");
        movementAI.reset();
        shootAI.reset();
        return;
    }
    movementAI = std::make_unique<MovementTreeAI>(Me, Enemy);
    movementAI->Start();
    shootAI = std::make_unique<ShootTreeAI>(Me, Enemy);
    shootAI->Start();
}

bool CharacterAI::IsNotUpdating() const {
    if (const GameManagerBase* match = GameManagerBase::InstanceBase(); match && !match->IsPlaying)
        return true;
    return !Me || !Enemy || !Me->Enabled();
}

void CharacterAI::Tick() {
    if (IsNotUpdating()) return;
    const int64_t frame = engine::Time::FrameCount();
    if (movementAI && frame % 2 == 0) movementAI->Evaluate();
    if (shootAI && frame % 3 == 0) shootAI->Evaluate();
}
