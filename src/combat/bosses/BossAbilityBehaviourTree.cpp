#include "combat/bosses/BossAbilityBehaviourTree.h"

#include "combat/PlayerController.h"
#include "combat/ai/CharacterAINodes.h"
#include "combat/ai/SequenceAINode.h"

using namespace Custom::AI;

namespace {
// Stands in for the gates of a tree whose record was of the wrong kind.
class NeverNode : public AINode {
public:
    using AINode::AINode;
    NodeState Evaluate() override { return SetState(NodeState::Failure); }
};
}  // namespace

void BossAbilityBehaviourTreeBase::SetAbilityNode(std::unique_ptr<AINode> node) {
    abilityNode_ = node.get();
    ownedAbilityNode_ = std::move(node);
}

void BossAbilityBehaviourTreeBase::Start() {
    if (Root()) return;  // built once: the ability node went into the first build
    AIBehaviourTree::Start();
    if (abilityNode_) abilityNode_->OnSuccess().Subscribe([this] { HandleAbilitySuccess(); });
}

std::unique_ptr<AINode> BossAbilityBehaviourTreeBase::ConstructTree() {
    const BossAbility* record = Record();
    AINodeList gates;
    if (!record || !ownedAbilityNode_) {
        gates.push_back(std::make_unique<NeverNode>(this));
        if (ownedAbilityNode_) gates.push_back(std::move(ownedAbilityNode_));
        return std::make_unique<SequenceAINode>(this, std::move(gates));
    }
    auto usesNode = std::make_unique<UsesNode>(this, record->uses, false);
    uses = usesNode.get();
    gates.push_back(std::move(usesNode));
    // The threshold is fixed when the tree is built: a fraction of the boss's full health.
    const PlayerController* me = Me();
    const float threshold = record->healthPercentageToActivate * static_cast<float>(me ? me->BaseHealth : 0);
    gates.push_back(std::make_unique<CharacterAINodes::HealthCalculationNode>(
        this, Me(), threshold, Operations::RelationalOperators::Less));
    if (HasToBeOnGround()) gates.push_back(std::make_unique<CharacterAINodes::OnGroundNode>(this, Me()));
    auto cooldownNode = std::make_unique<CooldownNode>(this, record->cooldown, false);
    cooldown = cooldownNode.get();
    gates.push_back(std::move(cooldownNode));
    gates.push_back(std::move(ownedAbilityNode_));
    return std::make_unique<SequenceAINode>(this, std::move(gates));
}

void BossAbilityBehaviourTreeBase::HandleAbilitySuccess() {
    if (uses) uses->DecreaseUse();
    if (cooldown) cooldown->SetCooldownTimeAsNow();
}
