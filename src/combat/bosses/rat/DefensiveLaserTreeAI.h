#pragma once
#include <memory>

#include "combat/ai/CharacterAINodes.h"
#include "combat/bosses/BossAbilityBehaviourTree.h"
#include "combat/bosses/rat/LaserMachinesManager.h"
#include "combat/bosses/rat/RatAIInfo.h"
#include "platform/core/Event.h"

class LaserMachine;

// The rat boss's defensive laser: one machine at a time that rises from below and walls off shots.
class DefensiveLaserTreeAI : public BossAbilityBehaviourTree<RatAIInfo::DefensiveLasers> {
public:
    class DefensiveTreeNode : public CharacterAINodes::CharacterNode {
    public:
        DefensiveTreeNode(DefensiveLaserTreeAI& tree, engine::Ref<PlayerController> boss,
                          std::shared_ptr<LaserMachinesManager> controller);
        Custom::AI::NodeState Evaluate() override;

        DefensiveLaserTreeAI* TreeAI;
        std::shared_ptr<LaserMachinesManager> controller;
    };

    DefensiveLaserTreeAI(engine::Ref<PlayerController> me, engine::Ref<PlayerController> enemy,
                         const BossAbility* ability, std::shared_ptr<LaserMachinesManager> controller);

    bool HasToBeOnGround() const override { return true; }

    float TimeInsideLaser = 0.0f;  // defensive beams are not counted
    engine::Event<LaserMachine&> OnCreateLaser;
};
