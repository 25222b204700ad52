/*
 * Links the ability tree to the level's turret: building the node configures the turret and shows
 * it, each evaluation fires it, and the match-end callback hides it. The tree makes its node only
 * when it has an ability record.
 */
#include "combat/bosses/scientist/GlueTurretTreeAI.h"

#include "combat/PlayerController.h"

#include "combat/bosses/scientist/GlueTurretController.h"
#include "platform/core/Log.h"

using Custom::AI::NodeState;

GlueTurretTreeAI::GlueTurretTreeAI(engine::Ref<PlayerController> me, engine::Ref<PlayerController> enemy,
                                   const BossAbility* record)
    : BossAbilityBehaviourTree(me, std::move(enemy), record) {
    if (!ability) return;
    auto node = std::make_unique<GlueTurretNode>(*this, me, *ability);
    // Taken before the move, which leaves the unique_ptr empty.
    node_ = node.get();
    SetAbilityNode(std::move(node));
}

GlueTurretTreeAI::GlueTurretNode::GlueTurretNode(GlueTurretTreeAI& tree, engine::Ref<PlayerController> boss,
                                                 const ScientistBossInfo::GlueTurretAbility& ability)
    : CharacterNode(&tree, std::move(boss)), tree(&tree), glueTurret(GlueTurretController::Find()) {
    engine::Log::Info("Glue Turret Setup");
    GlueTurretController* turret = glueTurret.Get();
    if (turret && Character()) {
        turret->Setup(*Character(), ability.bulletSpeed, ability.glueTime);
        turret->Show();
    }
    // The callback holds its own Ref rather than the node, and tests it at match end in case the
    // turret is gone.
    engine::Ref<GlueTurretController> hide = glueTurret;
    matchEnd_ = MatchEndSubscription([hide] {
        if (GlueTurretController* t = hide.Get()) t->Hide();
    });
}

NodeState GlueTurretTreeAI::GlueTurretNode::Evaluate() {
    GlueTurretController* turret = glueTurret.Get();
    // Looked up on each use, so a missing turret fails the ability instead of being dereferenced.
    if (!turret) return SetState(NodeState::Failure);
    turret->ShootEnemy();
    return SetState(NodeState::Success);
}
