/*
 * Runs each shield use as a timed routine on the shield component, watched by a tree node.
 * Evaluate starts ShieldRoutine and answers Running; the timeout, the shield's death and the
 * match's end all finish in StopShield, which sets doneRunning. The next Evaluate turns that flag
 * into a single Success and clears it, so the call after that can start a new use.
 */
#include "combat/bosses/pulse/PulseShieldTreeAI.h"

#include "combat/PlayerController.h"
#include "combat/bosses/pulse/ShieldController.h"
#include "platform/core/SceneObject.h"

using Custom::AI::NodeState;

PulseShieldTreeAI::PulseShieldTreeAI(engine::Ref<PlayerController> me, engine::Ref<PlayerController> enemy,
                                     const BossAbility* record)
    : BossAbilityBehaviourTree(me, std::move(enemy), record) {
    if (!ability) return;
    auto node = std::make_unique<ShieldNode>(*this, me, *ability);
    node_ = node.get();
    SetAbilityNode(std::move(node));
}

PulseAIInfo* PulseShieldTreeAI::PulseInfo() const {
    return Me() ? dynamic_cast<PulseAIInfo*>(Me()->Info()) : nullptr;
}

PulseShieldTreeAI::ShieldNode::ShieldNode(PulseShieldTreeAI& tree, engine::Ref<PlayerController> boss,
                                          const PulseAIInfo::ShieldAbility& ability)
    : CharacterNode(&tree, std::move(boss)),
      TreeAI(&tree),
      Info(tree.PulseInfo()),
      ability(ability),
      shieldDelay(engine::WaitForSeconds(ability.maxActiveTime)) {
    PlayerController* me = Character();
    ShieldController* found = me ? me->Owner().GetComponentInChildren<ShieldController>(true) : nullptr;
    shield = found;
    if (found) {
        found->ricochetType = ability.ricochetType;
        found->SetBaseHealth(ability.health);
        death_ = found->OnDeath.Subscribe([this] { HandleShieldDestroyed(); });
    }
    // The match's end shares the death handler, so an idle shield ignores it too.
    matchEnd_ = MatchEndSubscription([this] { HandleShieldDestroyed(); });
}

// The routine runs on the shield and points back at this node: it goes with the node, and so does a
// shield it raised.
PulseShieldTreeAI::ShieldNode::~ShieldNode() {
    if (ShieldController* s = shield.Get()) {
        s->OnDeath.Unsubscribe(death_);
        s->StopRoutine(routine_);
        if (running) s->DisableShield();
    }
}

NodeState PulseShieldTreeAI::ShieldNode::Evaluate() {
    if (doneRunning) {
        doneRunning = false;
        return SetState(NodeState::Success);
    }
    if (!running) {
        if (ShieldController* s = shield.Get()) routine_ = s->StartRoutine(ShieldRoutine());
    }
    return SetState(NodeState::Running);
}

engine::Routine PulseShieldTreeAI::ShieldNode::ShieldRoutine() {
    running = true;
    doneRunning = false;
    if (ShieldController* s = shield.Get()) s->EnableShield();
    co_await shieldDelay;
    StopShield();
}

void PulseShieldTreeAI::ShieldNode::StopShield() {
    if (ShieldController* s = shield.Get()) s->DisableShield();
    // Reached from the routine's own last step as well as after a stop, so the handle is only
    // dropped here.
    routine_ = {};
    running = false;
    doneRunning = true;
}

void PulseShieldTreeAI::ShieldNode::HandleShieldDestroyed() {
    // Death and the match's end can both arrive for one use; the first clears running and the
    // second then does nothing.
    if (!running) return;
    // A wait left alive would cut a later use short: with 20 seconds allowed and the shield shot
    // down after 5, it would still call StopShield 15 seconds on.
    if (ShieldController* s = shield.Get()) s->StopRoutine(routine_);
    StopShield();
}
