#pragma once
#include <cstdint>

#include "platform/core/Event.h"

namespace Custom::AI {

class AIBehaviourTree;

enum class NodeState : int32_t { Running = 0, Success = 1, Failure = 2 };

// One node of a behaviour tree. Nodes are owned by their parent (the root by its tree) and keep a
// pointer back to the tree that built them; the tree outlives its nodes.
class AINode {
public:
    explicit AINode(AIBehaviourTree* tree) : tree_(tree) {}
    AINode(const AINode&) = delete;
    AINode& operator=(const AINode&) = delete;
    virtual ~AINode() = default;

    virtual NodeState Evaluate() = 0;

    // Stores the state and raises OnSuccess when it is Success.
    NodeState SetState(NodeState state);

    AIBehaviourTree* Tree() const { return tree_; }
    NodeState State() const { return state_; }
    // A node counts as executing from its construction until an evaluation stores something else.
    bool IsExecuting() const { return state_ == NodeState::Running; }
    engine::Event<>& OnSuccess() { return onSuccess_; }

protected:
    // Composites and decorators keep their result without raising OnSuccess.
    NodeState StoreState(NodeState state) { return state_ = state; }

private:
    AIBehaviourTree* tree_;
    NodeState state_ = NodeState::Running;
    engine::Event<> onSuccess_;
};

}  // namespace Custom::AI
