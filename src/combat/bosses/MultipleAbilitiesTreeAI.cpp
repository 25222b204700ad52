/*
 * Builds a sequence of one shared cooldown and a selector over the roots of the given trees. The
 * wrappers keep plain pointers to those roots, so no tree may be rebuilt while this one is in use.
 */
#include "combat/bosses/MultipleAbilitiesTreeAI.h"

#include "combat/PlayerController.h"
#include "combat/ai/CooldownNode.h"
#include "combat/ai/SelectorAINode.h"
#include "combat/ai/SequenceAINode.h"

using namespace Custom::AI;

namespace {
// Evaluates the root of another tree, which keeps owning it; a tree not yet started fails.
class RootOfNode : public AINode {
public:
    RootOfNode(AIBehaviourTree* tree, AINode* root) : AINode(tree), root_(root) {}
    NodeState Evaluate() override { return StoreState(root_ ? root_->Evaluate() : NodeState::Failure); }

private:
    AINode* root_;
};
}  // namespace

std::unique_ptr<AINode> MultipleAbilitiesTreeAI::ConstructTree() {
    AINodeList abilities;
    abilities.reserve(trees.size());
    for (AIBehaviourTree* tree : trees)
        abilities.push_back(std::make_unique<RootOfNode>(this, tree ? tree->Root() : nullptr));
    // The cooldown comes first and restarts itself, so a turn in which each ability fails still
    // costs the full wait.
    return std::make_unique<SequenceAINode>(
        this, Nodes(std::make_unique<CooldownNode>(this, cooldown, true),
                    std::make_unique<SelectorAINode>(this, std::move(abilities))));
}
