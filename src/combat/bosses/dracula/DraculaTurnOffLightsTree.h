#pragma once
#include "combat/ai/CharacterAINodes.h"
#include "combat/bosses/BossAbilityBehaviourTree.h"
#include "combat/bosses/MatchEndSubscription.h"
#include "combat/bosses/dracula/DraculaAbilities.h"

class EnvironmentDraculaLights;

// Dracula's lights-out: the level's primary lights go out for the ability's duration and come back
// on at its end, at the end of the match, or when the ability goes, whichever comes first. The tree
// keeps the time they were out.
class DraculaTurnOffLightsTree : public BossAbilityBehaviourTree<TurnOffLightsAbility> {
public:
    using TurnOffLightsAbility = ::TurnOffLightsAbility;

    class LightsNode : public CharacterAINodes::CharacterNodeWithDuration {
    public:
        LightsNode(DraculaTurnOffLightsTree& tree, engine::Ref<PlayerController> boss);
        // The lights back on now when they are out (the brain goes with them out).
        void RestoreLights() {
            if (isExecuting) HandleStop();
        }

        engine::Ref<EnvironmentDraculaLights> environment;
        DraculaTurnOffLightsTree* tree;
        float startLightsTime = 0.0f;
        bool isExecuting = false;

    protected:
        void HandleStart() override;
        void HandleStop() override;

    private:
        MatchEndSubscription matchEnd_;
    };

    DraculaTurnOffLightsTree(engine::Ref<PlayerController> me, engine::Ref<PlayerController> enemy,
                             const BossAbility* record);
    ~DraculaTurnOffLightsTree() override;

    bool HasToBeOnGround() const override { return false; }
    LightsNode* Node() const { return node_; }

    float TimeInLights = 0.0f;

private:
    LightsNode* node_ = nullptr;
};
