/*
 * Runs the shared child loop, stopping on Success; without children it fails.
 */
#include "combat/ai/OrNode.h"

namespace Custom::AI {

NodeState OrNode::Evaluate() {
    return EvaluateUntil(NodeState::Success, NodeState::Failure);
}

}  // namespace Custom::AI
