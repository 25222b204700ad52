#pragma once
#include <memory>

#include "combat/ai/AINode.h"

namespace Custom::AI {

// A tree builds its nodes once (Start) and evaluates its root on demand. A tree evaluated before
// Start starts itself first.
class AIBehaviourTree {
public:
    AIBehaviourTree() = default;
    AIBehaviourTree(const AIBehaviourTree&) = delete;
    AIBehaviourTree& operator=(const AIBehaviourTree&) = delete;
    virtual ~AIBehaviourTree() = default;

    virtual void Start();
    // The tree's own result is not kept; the nodes keep theirs.
    virtual void Evaluate();

    AINode* Root() const { return root_.get(); }

protected:
    virtual std::unique_ptr<AINode> ConstructTree() = 0;

private:
    std::unique_ptr<AINode> root_;
};

}  // namespace Custom::AI
