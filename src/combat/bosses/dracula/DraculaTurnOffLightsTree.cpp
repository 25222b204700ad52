/*
 * Puts the level's primary lights out when the ability starts, brings them back when it stops, and
 * adds the time between to the tree's total. The isExecuting flag marks a run whose time is still
 * to be counted.
 */
#include "combat/bosses/dracula/DraculaTurnOffLightsTree.h"

#include "combat/PlayerController.h"
#include "combat/bosses/BossSfx.h"
#include "combat/bosses/dracula/EnvironmentDraculaLights.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace {
// Takes the first one found, or null in a level that has none.
EnvironmentDraculaLights* FindLights() {
    auto found = engine::Engine::FindObjectsOfType<EnvironmentDraculaLights>();
    return found.empty() ? nullptr : found.front();
}
}  // namespace

DraculaTurnOffLightsTree::DraculaTurnOffLightsTree(engine::Ref<PlayerController> me,
                                                   engine::Ref<PlayerController> enemy,
                                                   const BossAbility* record)
    : BossAbilityBehaviourTree(me, std::move(enemy), record) {
    if (!ability) return;
    node_ = EmplaceAbilityNode<LightsNode>(*this, me);
}

DraculaTurnOffLightsTree::LightsNode::LightsNode(DraculaTurnOffLightsTree& owner,
                                                 engine::Ref<PlayerController> boss)
    : CharacterNodeWithDuration(&owner, std::move(boss), owner.ability->duration),
      environment(FindLights()),
      tree(&owner) {
    // Whatever the run has reached, the match's end brings the lights back and ends the run.
    matchEnd_ = MatchEndSubscription([this] {
        if (running || isExecuting) Stop();
    });
}

// A brain that goes while the lights are out leaves them on.
DraculaTurnOffLightsTree::~DraculaTurnOffLightsTree() {
    // Must happen in this destructor: HandleStop writes to TimeInLights, a member that is already
    // gone when the base class is destroyed.
    if (node_) node_->RestoreLights();
}

void DraculaTurnOffLightsTree::LightsNode::HandleStart() {
    // Looks again in case the lights did not exist when the node was built.
    if (!environment) environment = FindLights();
    isExecuting = true;
    BossSfx::Play(tree->ability->sfx);
    startLightsTime = engine::Time::ScaledTime();
    if (EnvironmentDraculaLights* lights = environment.Get()) lights->TurnOff(true);
}

void DraculaTurnOffLightsTree::LightsNode::HandleStop() {
    if (isExecuting) {
        // Out at 12 s and stopped at 17 s adds 5. Once the flag is cleared below, a second stop
        // adds nothing.
        tree->TimeInLights += engine::Time::ScaledTime() - startLightsTime;
        startLightsTime = engine::Time::ScaledTime();
    }
    isExecuting = false;
    if (EnvironmentDraculaLights* lights = environment.Get()) lights->TurnOn(true);
}
