#pragma once
#include <glm/glm.hpp>

#include "combat/ai/CharacterAINodes.h"
#include "combat/ai/TuskvaleCharacterBehaviourTree.h"

// The enemy's trigger finger: with bullets left it fires an automatic weapon at every evaluation and
// any other weapon at most once per triggerCooldown, aiming where the opponent was at the last sample.
class ShootTreeAI : public TuskvaleCharacterBehaviourTree {
public:
    using TuskvaleCharacterBehaviourTree::TuskvaleCharacterBehaviourTree;

    // Shoots at the opponent's sampled position with an aim error that shrinks with accuracy.
    class ShootNode : public CharacterAINodes::CharacterNode {
    public:
        ShootNode(ShootTreeAI* tree, engine::Ref<PlayerController> character,
                  engine::Ref<PlayerController> enemy);
        ~ShootNode() override;
        Custom::AI::NodeState Evaluate() override;

        ShootTreeAI* ShootTree;
        engine::Ref<PlayerController> Enemy;
        glm::vec3 oldTargetPosition{0.0f};

    private:
        engine::Routine SampleTarget();
        engine::RoutineHandle sampling_;
    };

protected:
    std::unique_ptr<Custom::AI::AINode> ConstructTree() override;
};
