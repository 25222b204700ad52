#pragma once
#include "combat/ai/CharacterAINodes.h"
#include "combat/bosses/BossAbilityBehaviourTree.h"
#include "combat/bosses/MatchEndSubscription.h"
#include "combat/bosses/machinist/MachinistBossInfo.h"

class MachinistSpeedUpTrain;

// The Machinist's speed-up ability: each use speeds the train up for the ability's duration. The
// speed-up object lives from the brain's set-up to the match's end (or the brain's next set-up).
class SpeedUpTrainTreeAI : public BossAbilityBehaviourTree<MachinistBossInfo::SpeedUpTrainAbility> {
public:
    class SpeedUpTrainNode : public CharacterAINodes::CharacterNodeWithDuration {
    public:
        SpeedUpTrainNode(SpeedUpTrainTreeAI& tree, engine::Ref<PlayerController> boss,
                         engine::Ref<PlayerController> opponent,
                         const MachinistBossInfo::SpeedUpTrainAbility& ability);
        ~SpeedUpTrainNode() override;

        SpeedUpTrainTreeAI* tree;
        engine::Ref<MachinistSpeedUpTrain> speedUp;
        bool isSubscribedToEvents() const { return matchEnd_.Active(); }

    protected:
        void HandleStart() override;
        void HandleStop() override;

    private:
        void End();
        MatchEndSubscription matchEnd_;
    };

    SpeedUpTrainTreeAI(engine::Ref<PlayerController> me, engine::Ref<PlayerController> enemy,
                       const BossAbility* record);
    bool HasToBeOnGround() const override { return false; }
    SpeedUpTrainNode* Node() const { return node_; }

private:
    SpeedUpTrainNode* node_ = nullptr;
};
