#pragma once
#include "combat/ai/CharacterAINodes.h"
#include "combat/bosses/BossAbilityBehaviourTree.h"
#include "combat/bosses/MatchEndSubscription.h"
#include "combat/bosses/pulse/PulseAIInfo.h"
#include "platform/core/Routine.h"

class ShieldController;

// The Pulse boss's shield ability: each use raises the boss's shield for at most maxActiveTime; a
// shield shot down ends the use early, and the match's end takes it down.
class PulseShieldTreeAI : public BossAbilityBehaviourTree<PulseAIInfo::ShieldAbility> {
public:
    class ShieldNode : public CharacterAINodes::CharacterNode {
    public:
        ShieldNode(PulseShieldTreeAI& tree, engine::Ref<PlayerController> boss,
                   const PulseAIInfo::ShieldAbility& ability);
        ~ShieldNode() override;
        Custom::AI::NodeState Evaluate() override;

        PulseShieldTreeAI* TreeAI;
        PulseAIInfo* Info = nullptr;
        PulseAIInfo::ShieldAbility ability;
        engine::Ref<ShieldController> shield;
        bool running = false;
        bool doneRunning = false;
        engine::Wait shieldDelay;

    private:
        engine::Routine ShieldRoutine();
        void StopShield();
        void HandleShieldDestroyed();
        engine::RoutineHandle routine_;
        engine::Subscription death_;
        MatchEndSubscription matchEnd_;
    };

    PulseShieldTreeAI(engine::Ref<PlayerController> me, engine::Ref<PlayerController> enemy,
                      const BossAbility* record);
    bool HasToBeOnGround() const override { return false; }
    PulseAIInfo* PulseInfo() const;
    ShieldNode* Node() const { return node_; }

private:
    ShieldNode* node_ = nullptr;
};
