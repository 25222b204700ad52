/*
 * Evaluates the wrapped node once and stores the opposite result; whatever is neither Success nor
 * Failure is stored as Running.
 */
#include "combat/ai/InverterNode.h"

namespace Custom::AI {

NodeState InverterNode::Evaluate() {
    switch (Node().Evaluate()) {
        case NodeState::Success:
            return StoreState(NodeState::Failure);
        case NodeState::Failure:
            return StoreState(NodeState::Success);
        case NodeState::Running:
            break;
    }
    return StoreState(NodeState::Running);
}

}  // namespace Custom::AI
