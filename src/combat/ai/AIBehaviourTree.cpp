/*
 * Keeps the root that ConstructTree returns; while that is null, each Evaluate tries to build
 * again.
 */
#include "combat/ai/AIBehaviourTree.h"

namespace Custom::AI {

void AIBehaviourTree::Start() {
    root_ = ConstructTree();
}

void AIBehaviourTree::Evaluate() {
    if (!root_) Start();
    if (root_) root_->Evaluate();
}

}  // namespace Custom::AI
