/*
 * Runs the train speed-up as a timed ability. The node creates the speed-up object once, when it
 * is built, and each use only switches it on and off. End, reached at the match's end or from the
 * destructor, shuts the object down and destroys it.
 */
#include "combat/bosses/machinist/SpeedUpTrainTreeAI.h"

#include "combat/PlayerController.h"
#include "combat/bosses/machinist/MachinistSpeedUpTrain.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

using Custom::AI::NodeState;

SpeedUpTrainTreeAI::SpeedUpTrainTreeAI(engine::Ref<PlayerController> me, engine::Ref<PlayerController> enemy,
                                       const BossAbility* record)
    : BossAbilityBehaviourTree(me, enemy, record) {
    if (!ability) return;
    auto node = std::make_unique<SpeedUpTrainNode>(*this, me, enemy, *ability);
    // Taken before the move below, which leaves `node` empty.
    node_ = node.get();
    SetAbilityNode(std::move(node));
}

SpeedUpTrainTreeAI::SpeedUpTrainNode::SpeedUpTrainNode(SpeedUpTrainTreeAI& tree,
                                                       engine::Ref<PlayerController> boss,
                                                       engine::Ref<PlayerController> opponent,
                                                       const MachinistBossInfo::SpeedUpTrainAbility& ability)
    : CharacterNodeWithDuration(&tree, std::move(boss), ability.duration), tree(&tree) {
    if (ability.speedUpTrainAbilityTemplate) {
        speedUp = engine::Templates::Instantiate<MachinistSpeedUpTrain>(ability.speedUpTrainAbilityTemplate);
    }
    if (MachinistSpeedUpTrain* s = speedUp.Get()) {
        s->forceAmount = ability.forceAmount;
        // Subscribes to both weapons right away, so shots fired between uses reach the speed-up
        // too and get a zero force.
        if (opponent && Character()) s->Setup(*opponent, *Character());
    }
    matchEnd_ = MatchEndSubscription([this] { End(); });
    SetState(NodeState::Failure);
}

SpeedUpTrainTreeAI::SpeedUpTrainNode::~SpeedUpTrainNode() {
    // Does nothing more to the speed-up if the match's end has already removed it.
    End();
}

void SpeedUpTrainTreeAI::SpeedUpTrainNode::HandleStart() {
    if (MachinistSpeedUpTrain* s = speedUp.Get()) s->StartSpeeding();
}

void SpeedUpTrainTreeAI::SpeedUpTrainNode::HandleStop() {
    if (MachinistSpeedUpTrain* s = speedUp.Get()) s->StopSpeeding();
}

// The train slows back down, the speed-up lets go of the weapons and its pushes, and goes.
void SpeedUpTrainTreeAI::SpeedUpTrainNode::End() {
    matchEnd_.Reset();
    MachinistSpeedUpTrain* s = speedUp.Get();
    if (!s) return;
    // Comes before the destruction so that the pushes and weapon subscriptions are dropped at
    // once.
    s->Final();
    engine::Engine::Destroy(s->Owner());
    // With the reference empty, a later start, stop or End finds no speed-up and leaves it alone.
    speedUp = engine::Ref<MachinistSpeedUpTrain>();
}
