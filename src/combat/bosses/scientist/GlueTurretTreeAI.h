#pragma once
#include "combat/ai/CharacterAINodes.h"
#include "combat/bosses/BossAbilityBehaviourTree.h"
#include "combat/bosses/MatchEndSubscription.h"
#include "combat/bosses/scientist/ScientistBossInfo.h"

class GlueTurretController;

// The Scientist's glue ability: the level's turret slides in when the brain is built, each use fires
// one glue ball at the opponent, and the turret slides out when the match ends.
class GlueTurretTreeAI : public BossAbilityBehaviourTree<ScientistBossInfo::GlueTurretAbility> {
public:
    class GlueTurretNode : public CharacterAINodes::CharacterNode {
    public:
        GlueTurretNode(GlueTurretTreeAI& tree, engine::Ref<PlayerController> boss,
                       const ScientistBossInfo::GlueTurretAbility& ability);
        // Without a turret in the level: Failure; else one glue ball and Success.
        Custom::AI::NodeState Evaluate() override;

        GlueTurretTreeAI* tree;
        engine::Ref<GlueTurretController> glueTurret;

    private:
        MatchEndSubscription matchEnd_;
    };

    GlueTurretTreeAI(engine::Ref<PlayerController> me, engine::Ref<PlayerController> enemy,
                     const BossAbility* record);
    bool HasToBeOnGround() const override { return false; }
    GlueTurretNode* Node() const { return node_; }

private:
    GlueTurretNode* node_ = nullptr;
};
