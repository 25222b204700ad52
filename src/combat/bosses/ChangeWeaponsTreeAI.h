#pragma once
#include <cstdint>
#include <memory>

#include "combat/ai/CharacterAINodes.h"
#include "combat/bosses/BossAbilityBehaviourTree.h"
#include "combat/bosses/ChangeWeaponsAbility.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class DetectPlatformManagerShots;
class WeaponBase;

// The weapon switch: the boss takes up a second weapon for a while, or until it has fired one bullet
// more than the shot limit, then goes back to its own.
class ChangeWeaponsTreeAI;

class ChangeWeaponsTreeAI : public BossAbilityBehaviourTree<ChangeWeaponsTreeAI_Ability> {
public:
    using ChangeWeaponsAbility = ChangeWeaponsTreeAI_Ability;

    class ChangeWeaponNode : public CharacterAINodes::CharacterNode {
    public:
        ChangeWeaponNode(ChangeWeaponsTreeAI& tree, engine::Ref<PlayerController> boss,
                         const ChangeWeaponsAbility& ability);
        ~ChangeWeaponNode() override;

        Custom::AI::NodeState Evaluate() override;
        // Back to the primary weapon; the switch is complete.
        void Stop();

        ChangeWeaponsTreeAI* TreeAI;
        ChangeWeaponsAbility ability;
        bool running = false;
        bool doneRunning = false;
        std::shared_ptr<WeaponBase> primaryWeapon;
        std::shared_ptr<WeaponBase> secondaryWeapon;
        engine::Wait delay;
        engine::RoutineHandle routine;
        int32_t currentShotBullets = 0;

    private:
        void SetUpWeapons();
        void CountBullet();
        engine::Routine Switch();
        engine::Subscription setup_;
        engine::Subscription bullets_;
        // The opponent's stack's shot detection, which follows the second weapon too.
        engine::Ref<DetectPlatformManagerShots> watching_;
    };

    ChangeWeaponsTreeAI(engine::Ref<PlayerController> me, engine::Ref<PlayerController> enemy,
                        const BossAbility* record);

    bool HasToBeOnGround() const override { return false; }
    ChangeWeaponNode* Node() const { return node_; }

private:
    ChangeWeaponNode* node_ = nullptr;
};
