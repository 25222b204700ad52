#pragma once
#include "combat/ai/CharacterAINodes.h"
#include "combat/bosses/BossAbilityBehaviourTree.h"
#include "combat/bosses/MatchEndSubscription.h"
#include "combat/bosses/scientist/ScientistBossInfo.h"

class ToxicWaterManager;

// The Scientist's toxic water ability: each use raises the level's water to a random platform's
// height for the ability's duration, burning the opponent standing in it, then lowers it again. The
// water stops when the match ends or the brain is built again.
class WaterLevelTreeAI : public BossAbilityBehaviourTree<ScientistBossInfo::WaterLevelAbility> {
public:
    class WaterLevelNode : public CharacterAINodes::CharacterNodeWithDuration {
    public:
        WaterLevelNode(WaterLevelTreeAI& tree, engine::Ref<PlayerController> boss,
                       engine::Ref<PlayerController> opponent,
                       const ScientistBossInfo::WaterLevelAbility& ability);
        ~WaterLevelNode() override;

        WaterLevelTreeAI* tree;
        engine::Ref<PlayerController> enemy;
        engine::Ref<ToxicWaterManager> water;
        bool isSubscribedToEvents() const { return matchEnd_.Active(); }

    protected:
        void HandleStart() override;
        void HandleStop() override;

    private:
        void StopWater();
        ScientistBossInfo::WaterLevelAbility ability_;
        MatchEndSubscription matchEnd_;
    };

    WaterLevelTreeAI(engine::Ref<PlayerController> me, engine::Ref<PlayerController> enemy,
                     const BossAbility* record);
    bool HasToBeOnGround() const override { return false; }
    WaterLevelNode* Node() const { return node_; }

private:
    WaterLevelNode* node_ = nullptr;
};
