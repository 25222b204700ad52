/*
 * Decides when and where the character hops. Each evaluation walks a sequence: the ground test,
 * then an OrNode that passes when the character's platform is under fire or the boredom timer has
 * run out, then MovementNode. That last node chooses a direction and starts a routine on the
 * character, which makes the hop after a reaction delay. The two nested nodes reach the tree's
 * info and lastMoveTime through their MovementTree pointer, so the tree must outlive them.
 */
#include "combat/ai/MovementTreeAI.h"

#include "combat/DetectPlatformManagerShots.h"
#include "combat/Platform.h"
#include "combat/PlatformManager.h"
#include "combat/PlayerController.h"
#include "combat/ai/OrNode.h"
#include "combat/ai/PlayerAIInfoBase.h"
#include "combat/ai/SequenceAINode.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

using Custom::AI::NodeState;

std::unique_ptr<Custom::AI::AINode> MovementTreeAI::ConstructTree() {
    using namespace Custom::AI;
    // OrNode stops at its first Success, so the boredom timer is neither read nor redrawn while
    // the shot test succeeds.
    return std::make_unique<SequenceAINode>(
        this, Nodes(std::make_unique<CharacterAINodes::OnGroundNode>(this, Me()),
                    std::make_unique<OrNode>(
                        this, Nodes(std::make_unique<CharacterAINodes::IsBeingShotNode>(this, Me(), Enemy()),
                                    std::make_unique<BoredomMoveNode>(this, Me()))),
                    std::make_unique<MovementNode>(this, Me())));
}

// ---- boredom ------------------------------------------------------------------------------------

MovementTreeAI::BoredomMoveNode::BoredomMoveNode(MovementTreeAI* tree,
                                                 engine::Ref<PlayerController> character)
    : CharacterNode(tree, std::move(character)), MovementTree(tree) {
    DrawNextMoveTime();
}

void MovementTreeAI::BoredomMoveNode::DrawNextMoveTime() {
    const PlayerAIInfoBase* info = MovementTree->Info();
    // Without an info the idle time is 0, so the node succeeds as soon as the clock has moved on.
    const float idle =
        info ? engine::Random::Range(info->boredomTimeRange.x, info->boredomTimeRange.y) : 0.0f;
    NextMoveTime = engine::Time::ScaledTime() + idle;
}

NodeState MovementTreeAI::BoredomMoveNode::Evaluate() {
    if (engine::Time::ScaledTime() <= NextMoveTime) return SetState(NodeState::Failure);
    // The next idle interval starts now, even when the movement node then declines to move.
    DrawNextMoveTime();
    return SetState(NodeState::Success);
}

// ---- movement -----------------------------------------------------------------------------------

MovementTreeAI::MovementNode::MovementNode(MovementTreeAI* tree, engine::Ref<PlayerController> character)
    : CharacterNode(tree, std::move(character)), MovementTree(tree) {
    if (PlayerController* me = Character()) ShotsDetector = CharacterAINodes::FindShotsDetector(*me);
}

MovementTreeAI::MovementNode::~MovementNode() {
    // Hop uses this node's members after its wait, so it must not outlive the node.
    if (PlayerController* character = Character()) character->StopRoutine(hop_);
}

bool MovementTreeAI::MovementNode::IsOpen(Platform* neighbour) const {
    if (!neighbour || !neighbour->Active()) return false;
    const DetectPlatformManagerShots* detector = ShotsDetector.Get();
    return !(detector && detector->IsCurrentShotPlatform(neighbour));
}

NodeState MovementTreeAI::MovementNode::Evaluate() {
    if (running) {
        if (hop_.IsRunning()) return SetState(NodeState::Running);
        running = false;  // the wait ended with the character's object: the hop is dropped
    }
    PlayerController* character = Character();
    const PlayerAIInfoBase* info = MovementTree->Info();
    if (!character || !info) return StoreState(NodeState::Failure);
    const float now = engine::Time::ScaledTime();
    if (now - MovementTree->lastMoveTime <= info->movementCoolDown) return StoreState(NodeState::Failure);

    PlatformManager* platforms = character->Platforms();
    const engine::Collider2D* collider = character->CurrentCollider();
    if (!platforms || !collider) return StoreState(NodeState::Failure);
    const int index = platforms->GetPlatformId(collider);
    // The edge test runs first, so no neighbour is requested above the top or below the ground.
    const bool upOpen = !platforms->IsTop(index) && IsOpen(platforms->NextPlatform(index));
    const bool downOpen = !platforms->IsGround(index) && IsOpen(platforms->PreviousPlatform(index));

    bool up = true;
    if (!downOpen) {
        if (!upOpen) return StoreState(NodeState::Failure);
    } else {
        const float r = engine::Random::Value();
        // With both sides open, a draw of 0.7 goes up and 0.5 goes down; with only the lower side
        // open, up is false whatever the draw.
        up = upOpen && r > 0.5f;
    }
    hop_ = character->StartRoutine(Hop(up, info->movementReactionTime));
    // The cooldown runs from the decision, not from the hop: with a reaction time of 0.17 s and a
    // cooldown of 0.5 s, a decision at 10.0 hops at about 10.17 and allows the next one after
    // 10.5.
    MovementTree->lastMoveTime = now;
    return StoreState(NodeState::Success);
}

engine::Routine MovementTreeAI::MovementNode::Hop(bool up, float reactionTime) {
    running = true;
    co_await engine::WaitForSeconds(reactionTime);
    running = false;
    // The character may have gone during the wait, so it is fetched again.
    PlayerController* character = Character();
    if (!character) co_return;
    if (up) {
        character->Up();
    } else {
        character->Down();
    }
}
