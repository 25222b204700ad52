/*
 * Connects the defensive laser ability to a LaserMachinesManager that it shares with its node. The
 * constructor prepares machines from the ability's template and adds the node; each Evaluate then
 * asks the manager to place a machine and reports the answer at once as Success or Failure.
 * Without an ability record there is no node.
 */
#include "combat/bosses/rat/DefensiveLaserTreeAI.h"

#include "combat/PlayerController.h"

using Custom::AI::NodeState;

DefensiveLaserTreeAI::DefensiveLaserTreeAI(engine::Ref<PlayerController> me,
                                           engine::Ref<PlayerController> enemy, const BossAbility* record,
                                           std::shared_ptr<LaserMachinesManager> controller)
    : BossAbilityBehaviourTree(me, std::move(enemy), record) {
    if (!ability) return;
    if (controller) controller->Prepare(ability->laserTemplate, 2);  // one standing, one falling
    EmplaceAbilityNode<DefensiveTreeNode>(*this, me, std::move(controller));
}

DefensiveLaserTreeAI::DefensiveTreeNode::DefensiveTreeNode(DefensiveLaserTreeAI& tree,
                                                           engine::Ref<PlayerController> boss,
                                                           std::shared_ptr<LaserMachinesManager> manager)
    : CharacterNode(&tree, std::move(boss)), TreeAI(&tree), controller(std::move(manager)) {}

NodeState DefensiveLaserTreeAI::DefensiveTreeNode::Evaluate() {
    // A null manager counts as a failed placement.
    const bool placed = controller && TreeAI->ability && controller->AddDefensiveLaser(*TreeAI->ability);
    return SetState(placed ? NodeState::Success : NodeState::Failure);
}
