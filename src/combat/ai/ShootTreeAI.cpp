/*
 * Fires the character's weapon through a sequence: bullets left, then the trigger limit, then
 * ShootNode. ShootNode keeps a looping routine on the character that copies the opponent's
 * position into oldTargetPosition, and each evaluation aims at that copy plus a random error.
 * Control thus comes from the tree, while the target data arrives at the routine's own pace.
 */
#include "combat/ai/ShootTreeAI.h"

#include "combat/PlayerController.h"
#include "combat/ai/CooldownNode.h"
#include "combat/ai/OrNode.h"
#include "combat/ai/PlayerAIInfoBase.h"
#include "combat/ai/SequenceAINode.h"
#include "combat/weapons/WeaponBase.h"
#include "platform/core/Random.h"

using Custom::AI::NodeState;

std::unique_ptr<Custom::AI::AINode> ShootTreeAI::ConstructTree() {
    using namespace Custom::AI;
    const PlayerAIInfoBase* info = Info();
    // The value is copied into CooldownNode here, so changing triggerCooldown in the info later
    // does not affect a tree already built.
    const float triggerCooldown = info ? info->triggerCooldown : 0.0f;
    // An automatic weapon satisfies the OrNode first, so the cooldown is neither checked nor
    // restarted for it.
    return std::make_unique<SequenceAINode>(
        this, Nodes(std::make_unique<CharacterAINodes::HasBulletsNode>(this, Me()),
                    std::make_unique<OrNode>(
                        this, Nodes(std::make_unique<CharacterAINodes::HasAutomaticWeapon>(this, Me()),
                                    std::make_unique<CooldownNode>(this, triggerCooldown, true))),
                    std::make_unique<ShootNode>(this, Me(), Enemy())));
}

ShootTreeAI::ShootNode::ShootNode(ShootTreeAI* tree, engine::Ref<PlayerController> character,
                                  engine::Ref<PlayerController> enemy)
    : CharacterNode(tree, std::move(character)), ShootTree(tree), Enemy(std::move(enemy)) {
    if (PlayerController* me = Character()) sampling_ = me->StartRoutine(SampleTarget());
}

ShootTreeAI::ShootNode::~ShootNode() {
    // The sampling loop has no end of its own and writes to this node, so it must stop before the
    // node goes.
    if (PlayerController* character = Character()) character->StopRoutine(sampling_);
}

// The enemy aims where its opponent was at the last sample, not where it is: that is its reaction time.
engine::Routine ShootTreeAI::ShootNode::SampleTarget() {
    const PlayerAIInfoBase* info = ShootTree->Info();
    const float interval = info ? info->_shootReactionTime : 0.0f;
    const engine::Wait wait = interval > 0.0f ? engine::WaitForSeconds(interval) : engine::NextFrame();
    while (true) {
        // When the opponent is gone, the last sampled position stays in use.
        if (const PlayerController* enemy = Enemy.Get()) oldTargetPosition = enemy->Owner().Position();
        co_await wait;
    }
}

NodeState ShootTreeAI::ShootNode::Evaluate() {
    PlayerController* character = Character();
    const PlayerAIInfoBase* info = ShootTree->Info();
    if (!character || !info || !character->Weapon() || !character->ShootPosition()) {
        return SetState(NodeState::Failure);
    }
    // The sampling ends with the character's object; switched on again, it watches once more.
    if (!sampling_.IsRunning()) sampling_ = character->StartRoutine(SampleTarget());
    const float accuracy = character->OnGround() ? info->accuracy : info->airAccuracy;
    const float offset = info->shootFailOffset;
    // Only the vertical error is symmetric: the horizontal one only ever lies towards +x.
    const float ex = engine::Random::Range(0.0f, offset);
    const float ey = engine::Random::Range(-offset, offset);
    // With an offset of 2.5 and an accuracy of 0.75, the error is at most 0.625 units on each
    // axis; at 0.5 it is at most 1.25.
    const glm::vec3 aim = oldTargetPosition + glm::vec3(ex, ey, 0.0f) * (1.0f - accuracy);
    const glm::vec3 toAim = aim - character->ShootPosition()->Position();
    // A zero vector cannot be normalized, so no shot is made then, yet the node still reports
    // Success.
    if (glm::dot(toAim, toAim) > 0.0f) {
        const glm::vec3 direction = glm::normalize(toAim);
        character->Weapon()->Shoot(glm::vec2(direction.x, direction.y));
    }
    return SetState(NodeState::Success);
}
