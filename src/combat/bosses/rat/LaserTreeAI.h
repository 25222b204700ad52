#pragma once
#include <memory>
#include <vector>

#include "combat/ai/CharacterAINodes.h"
#include "combat/bosses/BossAbilityBehaviourTree.h"
#include "combat/bosses/rat/LaserMachinesManager.h"
#include "combat/bosses/rat/RatAIInfo.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class LaserMachine;

// The rat boss's attack lasers: one at the platform it stands on, or (the special attack) one at every
// platform of its stack that has none. The tree keeps the time its beams spent damaging a character.
class LaserTreeAI : public BossAbilityBehaviourTree<RatAIInfo::AttackLasers> {
public:
    class AttackLaserTreeNode : public CharacterAINodes::CharacterNode {
    public:
        AttackLaserTreeNode(LaserTreeAI& tree, engine::Ref<PlayerController> boss,
                            std::shared_ptr<LaserMachinesManager> controller, bool useSpecialAttack);
        Custom::AI::NodeState Evaluate() override;

        LaserTreeAI* TreeAI;
        const RatAIInfo* RatInfo;
        std::shared_ptr<LaserMachinesManager> controller;
        bool useSpecialAttack;

    private:
        void Follow(LaserMachine& machine);
        std::vector<LaserMachine*> made_;
        std::vector<engine::Ref<LaserMachine>> followed_;  // whose damage counts into the tree's time
    };

    LaserTreeAI(engine::Ref<PlayerController> me, engine::Ref<PlayerController> enemy,
                const BossAbility* ability, std::shared_ptr<LaserMachinesManager> controller,
                bool useSpecialAttack);

    bool HasToBeOnGround() const override { return true; }
    const RatAIInfo* RatInfo() const;

    float TimeInsideLaser = 0.0f;
    engine::Event<LaserMachine&> OnCreateLaser;  // raised by nothing yet

private:
    // Machines may outlive the tree: their listeners check it is still there.
    std::shared_ptr<LaserTreeAI*> self_ = std::make_shared<LaserTreeAI*>(this);
};
