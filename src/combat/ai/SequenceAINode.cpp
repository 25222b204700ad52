/*
 * Runs the shared child loop, stopping on Failure; without children it succeeds.
 */
#include "combat/ai/SequenceAINode.h"

namespace Custom::AI {

NodeState SequenceAINode::Evaluate() {
    return EvaluateUntil(NodeState::Failure, NodeState::Success);
}

}  // namespace Custom::AI
