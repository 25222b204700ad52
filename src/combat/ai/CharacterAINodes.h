#pragma once
#include <cstdint>

#include "combat/ai/AINode.h"
#include "combat/ai/Operations.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class PlayerController;
class DetectPlatformManagerShots;
class Platform;

// The behaviour-tree nodes that read or drive one character.
class CharacterAINodes {
public:
    // The "detect_shots" module of the character's own platform stack, or none.
    static DetectPlatformManagerShots* FindShotsDetector(const PlayerController& character);
    // The platform of the character's stack that its ground probe stands on, or none.
    static Platform* PlatformUnder(const PlayerController& character);

    class CharacterNode : public Custom::AI::AINode {
    public:
        CharacterNode(Custom::AI::AIBehaviourTree* tree, engine::Ref<PlayerController> character)
            : AINode(tree), character_(std::move(character)) {}
        PlayerController* Character() const { return character_.Get(); }

    private:
        engine::Ref<PlayerController> character_;
    };

    // A node whose run lasts a fixed time: the first evaluation starts the run (HandleStart) and
    // reports Running; when the time is over the run ends (HandleStop) and the next evaluation reports
    // Success once. The run is a timed routine on the character and ends with it.
    class CharacterNodeWithDuration : public CharacterNode {
    public:
        CharacterNodeWithDuration(Custom::AI::AIBehaviourTree* tree, engine::Ref<PlayerController> character,
                                  float duration);
        ~CharacterNodeWithDuration() override;

        Custom::AI::NodeState Evaluate() override;
        // Ends the current run.
        void Stop();

    protected:
        virtual void HandleStart() = 0;
        virtual void HandleStop() = 0;

        engine::Wait delay;
        engine::RoutineHandle routine;
        bool doneRunning = false;
        bool running = false;

    private:
        engine::Routine Run();
    };

    // Conditions: Success when the test holds, Failure otherwise (also without a character).
    class OnGroundNode : public CharacterNode {
    public:
        using CharacterNode::CharacterNode;
        Custom::AI::NodeState Evaluate() override;
    };

    class IsShootingNode : public CharacterNode {
    public:
        using CharacterNode::CharacterNode;
        Custom::AI::NodeState Evaluate() override;
    };

    class IsReloadingNode : public CharacterNode {
    public:
        using CharacterNode::CharacterNode;
        Custom::AI::NodeState Evaluate() override;
    };

    // Whether the opponent is shooting at the platform the character stands on.
    class IsBeingShotNode : public CharacterNode {
    public:
        IsBeingShotNode(Custom::AI::AIBehaviourTree* tree, engine::Ref<PlayerController> character,
                        engine::Ref<PlayerController> enemy);
        Custom::AI::NodeState Evaluate() override;

        engine::Ref<DetectPlatformManagerShots> ShotsDetector;
        engine::Ref<PlayerController> Enemy;
    };

    class HasBulletsNode : public CharacterNode {
    public:
        using CharacterNode::CharacterNode;
        Custom::AI::NodeState Evaluate() override;
    };

    class HasAutomaticWeapon : public CharacterNode {
    public:
        using CharacterNode::CharacterNode;
        Custom::AI::NodeState Evaluate() override;
    };

    // Compares the character's health with targetHealth: health <op> targetHealth.
    class HealthCalculationNode : public CharacterNode {
    public:
        HealthCalculationNode(Custom::AI::AIBehaviourTree* tree, engine::Ref<PlayerController> character,
                              float targetHealth, Custom::AI::Operations::RelationalOperators op)
            : CharacterNode(tree, std::move(character)), targetHealth(targetHealth), op(op) {}
        Custom::AI::NodeState Evaluate() override;

        float targetHealth;
        Custom::AI::Operations::RelationalOperators op;
    };
};
