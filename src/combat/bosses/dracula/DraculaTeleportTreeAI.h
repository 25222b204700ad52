#pragma once
#include <optional>

#include "combat/ai/CharacterAINodes.h"
#include "combat/bosses/BossAbilityBehaviourTree.h"
#include "combat/bosses/MatchEndSubscription.h"
#include "combat/bosses/dracula/DraculaAbilities.h"

class DetectPlatformManagerShots;
class DraculaBossAI;
class Platform;
class PlatformManager;

// Dracula's teleport run: for the ability's duration it jumps from platform to platform of its own
// stack, avoiding for a while the platforms under the player's fire.
class DraculaTeleportTreeAI : public BossAbilityBehaviourTree<DraculaTeleportAbility> {
public:
    using DraculaTeleportAbility = ::DraculaTeleportAbility;
    // Draws after which any platform other than the current one is taken, fire or not.
    static constexpr int kFireAvoidingDraws = 10;

    class TeleportNode : public CharacterAINodes::CharacterNodeWithDuration {
    public:
        TeleportNode(DraculaTeleportTreeAI& tree, engine::Ref<PlayerController> boss);

        // The destination of one teleport, or none when no platform other than the current one
        // exists (the teleport is skipped).
        Platform* ChooseDestination();

        DraculaTeleportTreeAI* tree;
        DraculaTeleportAbility ability;
        engine::Ref<DetectPlatformManagerShots> ShotsDetector;
        engine::Wait teleportDelay;
        engine::Ref<DraculaBossAI> boss;
        engine::Wait teleportVFXDelay;
        engine::RoutineHandle teleport;

    protected:
        void HandleStart() override;
        void HandleStop() override;

    private:
        engine::Routine Loop();
        MatchEndSubscription matchEnd_;
    };

    DraculaTeleportTreeAI(engine::Ref<PlayerController> me, engine::Ref<PlayerController> enemy,
                          const BossAbility* record);

    bool HasToBeOnGround() const override { return false; }
    TeleportNode* Node() const { return node_; }

private:
    TeleportNode* node_ = nullptr;
};
