/*
 * Supplies the leaf nodes of the character trees: a timed action and a set of yes-or-no
 * conditions. The timed node starts a routine on the character and spreads its work over many
 * evaluations, with running and doneRunning carrying the progress between the routine and
 * Evaluate. The conditions read the character, its weapon or its platform stack afresh and answer
 * at once. A missing character or weapon counts as Failure.
 */
#include "combat/ai/CharacterAINodes.h"

#include "combat/DetectPlatformManagerShots.h"
#include "combat/PlatformManager.h"
#include "combat/PlayerController.h"
#include "combat/weapons/WeaponBase.h"

using Custom::AI::NodeState;

namespace {
// Gives no Running result, so a condition is settled within one evaluation.
NodeState Test(bool holds) {
    return holds ? NodeState::Success : NodeState::Failure;
}
}  // namespace

DetectPlatformManagerShots* CharacterAINodes::FindShotsDetector(const PlayerController& character) {
    PlatformManager* platforms = character.Platforms();
    if (!platforms) return nullptr;
    return platforms->Module<DetectPlatformManagerShots>(PlatformManagerModulesId::DetectShots);
}

// Gives null when the character has no platform stack or no current collider, so callers must
// expect it.
Platform* CharacterAINodes::PlatformUnder(const PlayerController& character) {
    PlatformManager* platforms = character.Platforms();
    const engine::Collider2D* collider = character.CurrentCollider();
    return platforms && collider ? platforms->GetPlatform(collider) : nullptr;
}

// ---- timed node ---------------------------------------------------------------------------------

CharacterAINodes::CharacterNodeWithDuration::CharacterNodeWithDuration(
    Custom::AI::AIBehaviourTree* tree, engine::Ref<PlayerController> character, float duration)
    : CharacterNode(tree, std::move(character)), delay(engine::WaitForSeconds(duration)) {}

CharacterAINodes::CharacterNodeWithDuration::~CharacterNodeWithDuration() {
    // The run's routine points back at this node: it must not outlive it (a brain set up again drops
    // its old trees while their runs may still wait).
    if (PlayerController* character = Character()) character->StopRoutine(routine);
}

NodeState CharacterAINodes::CharacterNodeWithDuration::Evaluate() {
    // A run whose wait ended with the character's object is over: its end step runs now.
    if (running && !routine.IsRunning()) Stop();
    // The end of a run is reported once and uses up this evaluation. With a one-second duration,
    // evaluations during the wait give Running, the first one after it gives Success, and the next
    // starts a new run.
    if (doneRunning) {
        doneRunning = false;
        return SetState(NodeState::Success);
    }
    if (!running) {
        // Without a character no routine starts, and the node keeps answering Running.
        if (PlayerController* character = Character()) routine = character->StartRoutine(Run());
    }
    return SetState(NodeState::Running);
}

// HandleStart comes before the wait and HandleStop after it, through Stop, so both the normal end
// and an early one share the same end step.
engine::Routine CharacterAINodes::CharacterNodeWithDuration::Run() {
    doneRunning = false;
    running = true;
    HandleStart();
    co_await delay;
    Stop();
}

// Also marks a run that was cut short as done, so the next Evaluate reports Success for it too.
void CharacterAINodes::CharacterNodeWithDuration::Stop() {
    // Stopped from outside, the waiting run must not end a second time later.
    if (PlayerController* character = Character()) character->StopRoutine(routine);
    // Runs while running is still true; the flags change only after the end step.
    HandleStop();
    routine = {};
    doneRunning = true;
    running = false;
}

// ---- conditions ---------------------------------------------------------------------------------

NodeState CharacterAINodes::OnGroundNode::Evaluate() {
    // This test and the shooting and reloading ones use StoreState, so they raise no OnSuccess;
    // the four conditions after them use SetState and do.
    const PlayerController* character = Character();
    return StoreState(Test(character && character->OnGround()));
}

NodeState CharacterAINodes::IsShootingNode::Evaluate() {
    const PlayerController* character = Character();
    return StoreState(Test(character && character->Weapon() && character->Weapon()->IsShooting()));
}

NodeState CharacterAINodes::IsReloadingNode::Evaluate() {
    const PlayerController* character = Character();
    return StoreState(Test(character && character->Weapon() && character->Weapon()->Reloading));
}

CharacterAINodes::IsBeingShotNode::IsBeingShotNode(Custom::AI::AIBehaviourTree* tree,
                                                   engine::Ref<PlayerController> character,
                                                   engine::Ref<PlayerController> enemy)
    : CharacterNode(tree, std::move(character)), Enemy(std::move(enemy)) {
    // Looked up once, when the node is built, so the platform stack must already have its detector
    // by then; with none found the condition fails.
    if (PlayerController* me = Character()) ShotsDetector = FindShotsDetector(*me);
}

NodeState CharacterAINodes::IsBeingShotNode::Evaluate() {
    const PlayerController* character = Character();
    DetectPlatformManagerShots* detector = ShotsDetector.Get();
    // The platform is looked up at each evaluation because the character moves between them. It
    // may be null, and is passed on as it is.
    return SetState(Test(character && detector && detector->IsBeingShot(PlatformUnder(*character))));
}

// Failure means either an empty weapon or no weapon at all.
NodeState CharacterAINodes::HasBulletsNode::Evaluate() {
    const PlayerController* character = Character();
    return SetState(Test(character && character->Weapon() && character->Weapon()->CurrentBullets() > 0));
}

NodeState CharacterAINodes::HasAutomaticWeapon::Evaluate() {
    const PlayerController* character = Character();
    return SetState(Test(character && character->Weapon() && character->Weapon()->InfoBase->isAutomatic));
}

// Health is the left operand and is compared as a count, not as a share of full health. The cast
// to float is exact up to 16,777,216; larger values may round.
NodeState CharacterAINodes::HealthCalculationNode::Evaluate() {
    const PlayerController* character = Character();
    return SetState(Test(character && Custom::AI::Operations::CalculateRelational(
                                          op, static_cast<float>(character->Health()), targetHealth)));
}
