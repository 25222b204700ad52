#pragma once
#include <memory>
#include <utility>

#include "combat/ai/AINode.h"

namespace Custom::AI {

// A node that wraps exactly one other node.
class DecoratorAINode : public AINode {
public:
    DecoratorAINode(AIBehaviourTree* tree, std::unique_ptr<AINode> node)
        : AINode(tree), node_(std::move(node)) {}

    AINode& Node() const { return *node_; }

private:
    std::unique_ptr<AINode> node_;
};

}  // namespace Custom::AI
