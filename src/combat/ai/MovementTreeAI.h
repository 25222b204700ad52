#pragma once
#include <limits>

#include "combat/ai/CharacterAINodes.h"
#include "combat/ai/TuskvaleCharacterBehaviourTree.h"

// The enemy's legs: while standing, it hops to a neighbouring platform when its own platform is under
// fire or when it has idled long enough, at most once per movementCoolDown and after a reaction delay.
class MovementTreeAI : public TuskvaleCharacterBehaviourTree {
public:
    using TuskvaleCharacterBehaviourTree::TuskvaleCharacterBehaviourTree;

    // Succeeds once the idle interval drawn from boredomTimeRange is over, and draws the next one.
    class BoredomMoveNode : public CharacterAINodes::CharacterNode {
    public:
        BoredomMoveNode(MovementTreeAI* tree, engine::Ref<PlayerController> character);
        Custom::AI::NodeState Evaluate() override;

        float NextMoveTime = 0.0f;
        MovementTreeAI* MovementTree;

    private:
        void DrawNextMoveTime();
    };

    // Picks an open neighbouring platform and schedules the hop after movementReactionTime.
    class MovementNode : public CharacterAINodes::CharacterNode {
    public:
        MovementNode(MovementTreeAI* tree, engine::Ref<PlayerController> character);
        ~MovementNode() override;
        Custom::AI::NodeState Evaluate() override;

        engine::Ref<DetectPlatformManagerShots> ShotsDetector;
        MovementTreeAI* MovementTree;
        bool running = false;  // a hop is scheduled and not yet made

    private:
        bool IsOpen(Platform* neighbour) const;
        engine::Routine Hop(bool up, float reactionTime);
        engine::RoutineHandle hop_;
    };

    float lastMoveTime = -std::numeric_limits<float>::infinity();

protected:
    std::unique_ptr<Custom::AI::AINode> ConstructTree() override;
};
