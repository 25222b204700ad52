/*
 * Moves the boss between the platforms of its own stack while the teleport ability runs. The tree
 * builds one TeleportNode from the ability record; starting that node starts a routine on the
 * boss's controller, and stopping the node ends the routine. Each pass picks a destination, plays
 * the effect at the old position, waits briefly, moves the boss and then waits out the delay
 * between teleports.
 */
#include "combat/bosses/dracula/DraculaTeleportTreeAI.h"

#include "app/RoutineExtensions.h"
#include "combat/DetectPlatformManagerShots.h"
#include "combat/PlatformManager.h"
#include "combat/PlayerController.h"
#include "combat/bosses/BossSfx.h"
#include "combat/bosses/dracula/DraculaBossAI.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"

using Custom::AI::NodeState;

namespace {
// However unlucky the draws, the search ends (a destination exists, so this is never reached in play).
constexpr int kMostDraws = 1000;
}  // namespace

DraculaTeleportTreeAI::DraculaTeleportTreeAI(engine::Ref<PlayerController> me,
                                             engine::Ref<PlayerController> enemy, const BossAbility* record)
    : BossAbilityBehaviourTree(me, std::move(enemy), record) {
    // With no ability set, no node is built and Node() stays null. `me` is copied into the base,
    // not moved, because the node needs it here.
    if (!ability) return;
    node_ = EmplaceAbilityNode<TeleportNode>(*this, me);
}

// owner.ability must be set, as it is dereferenced here. The class has to declare `ability` before
// teleportDelay, which is built from that copy.
DraculaTeleportTreeAI::TeleportNode::TeleportNode(DraculaTeleportTreeAI& owner,
                                                  engine::Ref<PlayerController> me)
    : CharacterNodeWithDuration(&owner, std::move(me), owner.ability->duration),
      tree(&owner),
      ability(*owner.ability),
      teleportDelay(engine::WaitForSeconds(ability.timeBetweenTeleports)),
      teleportVFXDelay(engine::WaitForSeconds(0.15f)) {
    if (PlayerController* character = Character()) {
        ShotsDetector = CharacterAINodes::FindShotsDetector(*character);
        boss = character->Owner().GetComponent<DraculaBossAI>();
    }
    // Not executing before its first run.
    SetState(NodeState::Failure);
    matchEnd_ = MatchEndSubscription([this] {
        if (running) Stop();
    });
}

void DraculaTeleportTreeAI::TeleportNode::HandleStart() {
    if (PlayerController* character = Character()) teleport = character->StartRoutine(Loop());
}

void DraculaTeleportTreeAI::TeleportNode::HandleStop() {
    // A stop between the effect and the move leaves the boss where it stands.
    if (PlayerController* character = Character()) character->StopRoutine(teleport);
    teleport = {};
}

Platform* DraculaTeleportTreeAI::TeleportNode::ChooseDestination() {
    PlayerController* character = Character();
    PlatformManager* stack = character ? character->Platforms() : nullptr;
    if (!stack) return nullptr;
    const int count = stack->Count();
    const Platform* current = character->CurrentPlatform();
    bool anyOther = false;
    // Without this check, a stack holding only the current platform would burn through all the
    // draws for nothing.
    for (int i = 0; i < count; ++i)
        anyOther = anyOther || (stack->GetPlatform(i) && stack->GetPlatform(i) != current);
    if (!anyOther) return nullptr;
    const DetectPlatformManagerShots* detector = ShotsDetector.Get();
    // Draws 1 to 10 refuse a platform under fire; from draw 11 the first one that exists and is
    // not the current one is taken. Draws that hit the current platform count too.
    for (int draw = 1; draw <= kMostDraws; ++draw) {
        Platform* candidate = stack->GetPlatform(engine::Random::Range(0, count));
        if (!candidate || candidate == current) continue;
        // Without a detector there is no fire to avoid.
        if (draw > kFireAvoidingDraws || ability.ignoreEnemyBullets || !detector ||
            !detector->IsBeingShot(candidate))
            return candidate;
    }
    return nullptr;
}

engine::Routine DraculaTeleportTreeAI::TeleportNode::Loop() {
    while (true) {
        if (Platform* destination = ChooseDestination()) {
            // Held as a Ref because the platform may go during the wait below; the character is
            // fetched again for the same reason.
            engine::Ref<Platform> to(destination);
            PlayerController* character = Character();
            if (DraculaBossAI* brain = boss.Get(); brain && character)
                brain->PlayTeleportEffect(character->Owner().Position());
            co_await teleportVFXDelay;
            character = Character();
            // Ends the routine, so this run makes no further teleports.
            if (!character || !to) co_return;
            character->Owner().SetPosition(character->GetPlatformPosition(*to));
            if (ability.sfx) BossSfx::Play(ability.sfx->clip);
        }
        // Also reached when there was no destination, so the loop yields and tries again later
        // instead of spinning.
        co_await teleportDelay;
    }
}
