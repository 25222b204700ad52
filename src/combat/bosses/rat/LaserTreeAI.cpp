/*
 * Places attack lasers when the tree is evaluated and adds up how long they deal damage. The
 * constructor has the shared manager preload machines, then hands it to the single ability node.
 * Evaluate asks the manager for one machine or a whole stack's worth and follows each one it gets.
 * The machines' damage events then add frame time to TimeInsideLaser on the tree.
 */
#include "combat/bosses/rat/LaserTreeAI.h"

#include "combat/PlatformManager.h"
#include "combat/PlayerController.h"
#include "combat/bosses/rat/LaserMachine.h"
#include "platform/core/Time.h"

using Custom::AI::NodeState;

LaserTreeAI::LaserTreeAI(engine::Ref<PlayerController> me, engine::Ref<PlayerController> enemy,
                         const BossAbility* record, std::shared_ptr<LaserMachinesManager> controller,
                         bool useSpecialAttack)
    : BossAbilityBehaviourTree(me, std::move(enemy), record) {
    // Without a record of the right kind the tree gets no node and preloads nothing.
    if (!ability) return;
    // At most one machine a platform, and a dead one stays out five seconds: a stack's worth each.
    if (controller && me && me->Platforms())
        controller->Prepare(ability->laserTemplate, me->Platforms()->Count());
    EmplaceAbilityNode<AttackLaserTreeNode>(*this, me, std::move(controller), useSpecialAttack);
}

const RatAIInfo* LaserTreeAI::RatInfo() const {
    const PlayerController* me = Me();
    // Null both without a character and when its info is of another type, so callers have to
    // check.
    return me ? dynamic_cast<const RatAIInfo*>(me->Info()) : nullptr;
}

LaserTreeAI::AttackLaserTreeNode::AttackLaserTreeNode(LaserTreeAI& tree, engine::Ref<PlayerController> boss,
                                                      std::shared_ptr<LaserMachinesManager> manager,
                                                      bool special)
    : CharacterNode(&tree, std::move(boss)),
      TreeAI(&tree),
      RatInfo(tree.RatInfo()),
      controller(std::move(manager)),
      useSpecialAttack(special) {}

NodeState LaserTreeAI::AttackLaserTreeNode::Evaluate() {
    PlayerController* me = Character();
    if (!me || !controller || !TreeAI->ability) return SetState(NodeState::Failure);
    made_.clear();
    if (useSpecialAttack) {
        controller->AddSpecialAttackLasers(*TreeAI->ability, made_);
    } else if (LaserMachine* machine = controller->AddAttackLaser(me->CurrentPlatform(), *TreeAI->ability)) {
        made_.push_back(machine);
    }
    // Fails when every place asked for was taken or no machine could be made; one placed machine
    // is enough for success.
    if (made_.empty()) return SetState(NodeState::Failure);
    for (LaserMachine* machine : made_)
        Follow(*machine);
    return SetState(NodeState::Success);
}

// Once per machine: a pooled machine placed again is still followed.
void LaserTreeAI::AttackLaserTreeNode::Follow(LaserMachine& machine) {
    for (const engine::Ref<LaserMachine>& m : followed_) {
        if (m.Get() == &machine) return;
    }
    followed_.emplace_back(&machine);
    // Each damage event adds one frame's length: 30 events at 0.02 s make 0.6 s. The listener
    // stays on the pooled machine, so it goes through the weak handle, which is empty once the
    // tree is gone.
    machine.OnDealDamage.Subscribe(
        [self = std::weak_ptr<LaserTreeAI*>(TreeAI->self_)](PlayerController&, float) {
            if (auto tree = self.lock()) (*tree)->TimeInsideLaser += engine::Time::DeltaTime();
        });
}
