/*
 * Runs the water ability as a timed node on top of the level's ToxicWaterManager. Starting a use
 * hands the manager the opponent, a freshly drawn height and the damage; stopping hands it no
 * target and height 0. The end of the duration, the end of the match and the destruction of a
 * running node all lead to StopWater.
 */
#include "combat/bosses/scientist/WaterLevelTreeAI.h"

#include "combat/PlayerController.h"
#include "combat/bosses/scientist/ToxicWaterManager.h"
#include "platform/core/Engine.h"

using Custom::AI::NodeState;

WaterLevelTreeAI::WaterLevelTreeAI(engine::Ref<PlayerController> me, engine::Ref<PlayerController> enemy,
                                   const BossAbility* record)
    : BossAbilityBehaviourTree(me, enemy, record) {
    if (!ability) return;
    auto node = std::make_unique<WaterLevelNode>(*this, me, enemy, *ability);
    node_ = node.get();
    SetAbilityNode(std::move(node));
}

WaterLevelTreeAI::WaterLevelNode::WaterLevelNode(WaterLevelTreeAI& tree, engine::Ref<PlayerController> boss,
                                                 engine::Ref<PlayerController> opponent,
                                                 const ScientistBossInfo::WaterLevelAbility& ability)
    : CharacterNodeWithDuration(&tree, std::move(boss), ability.duration),
      tree(&tree),
      enemy(std::move(opponent)),
      water(engine::Engine::FindObjectOfType<ToxicWaterManager>()),
      ability_(ability) {
    matchEnd_ = MatchEndSubscription([this] { StopWater(); });
    SetState(NodeState::Failure);
}

// A node that goes while its water is up (the brain built again) takes the water down with it.
WaterLevelTreeAI::WaterLevelNode::~WaterLevelNode() {
    // An idle node leaves the manager's values alone.
    if (running) StopWater();
}

void WaterLevelTreeAI::WaterLevelNode::HandleStart() {
    ToxicWaterManager* pool = water.Get();
    if (!pool) return;
    // Only the rise follows the ability; the water sinks at the manager's own downSpeed.
    pool->upSpeed = ability_.speed;
    pool->SetValues(enemy.Get(), ability_.GetRandomWaterLevel(), ability_.damagePerSecond);
}

void WaterLevelTreeAI::WaterLevelNode::HandleStop() {
    StopWater();
}

void WaterLevelTreeAI::WaterLevelNode::StopWater() {
    // Without a target the burning stops at once, while the height still sinks gradually to 0.
    if (ToxicWaterManager* pool = water.Get()) pool->SetValues(nullptr, 0.0f, SerializableBigInteger());
}
