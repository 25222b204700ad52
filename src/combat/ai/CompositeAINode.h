#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "combat/ai/AINode.h"

namespace Custom::AI {

using AINodeList = std::vector<std::unique_ptr<AINode>>;

// Gathers freshly made nodes into a child list: Nodes(std::make_unique<A>(...), ...).
template <class... N>
AINodeList Nodes(std::unique_ptr<N>... nodes) {
    AINodeList list;
    list.reserve(sizeof...(nodes));
    (list.push_back(std::move(nodes)), ...);
    return list;
}

// A node over an ordered list of children, evaluated in list order within one call.
class CompositeAINode : public AINode {
public:
    CompositeAINode(AIBehaviourTree* tree, AINodeList children)
        : AINode(tree), children_(std::move(children)) {}

    const AINodeList& Children() const { return children_; }

protected:
    // Evaluates every child until one returns `stopOn`, which is then the result. Without such a child
    // the result is Running when any child ran, else `otherwise`. Stores the result.
    NodeState EvaluateUntil(NodeState stopOn, NodeState otherwise);

private:
    AINodeList children_;
};

}  // namespace Custom::AI
