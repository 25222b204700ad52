#pragma once
#include <memory>

#include "combat/ai/CharacterAINodes.h"
#include "combat/bosses/BossAbilityBehaviourTree.h"
#include "combat/bosses/MatchEndSubscription.h"
#include "combat/bosses/zevide/ZevideZerizuvivInfo.h"

class ZevideZerizuvivAnimation;
class ZevideZerizuvivGas;
template <class T>
class TemplatePool;

// One gas ability of the gas thrower: throw, wait the throw time, release the gas. A throw counts as
// a use when it is reported at the next turn after the release. The tree keeps the time the player
// spent in its gas (the emit time of each gas that counts, plus every frame inside a damaging cloud).
class PsychoTreeAI : public BossAbilityBehaviourTree<ZevideZerizuvivInfo::GasAbility> {
public:
    class GasTreeNode : public CharacterAINodes::CharacterNode {
    public:
        GasTreeNode(PsychoTreeAI& tree, engine::Ref<PlayerController> boss, bool countGasDataTime);
        ~GasTreeNode() override;

        Custom::AI::NodeState Evaluate() override;
        virtual void SetupGas(ZevideZerizuvivGas& gas);

        engine::Ref<ZevideZerizuvivAnimation> anim;
        PsychoTreeAI* TreeAI;
        const ZevideZerizuvivInfo* Info = nullptr;
        ZevideZerizuvivInfo::GasAbility ability;
        bool increaseGasDataTime;
        bool running = false;
        bool doneRunning = false;
        engine::Wait throwGasDelay;

    private:
        engine::Routine ThrowRoutine();
        // A cloud from the pool, as new; none without a gas template.
        ZevideZerizuvivGas* TakeGas();
        engine::RoutineHandle routine_;
        // The clouds of this ability, made before the fight and reused throw after throw.
        std::unique_ptr<TemplatePool<ZevideZerizuvivGas>> gases_;
        MatchEndSubscription matchEnd_;
    };

    class GasDamageTreeNode : public GasTreeNode {
    public:
        GasDamageTreeNode(PsychoTreeAI& tree, engine::Ref<PlayerController> boss,
                          engine::Ref<PlayerController> player,
                          const ZevideZerizuvivInfo::GasDamageAbility& record);
        void SetupGas(ZevideZerizuvivGas& gas) override;

        ZevideZerizuvivInfo::GasDamageAbility damageAbility;
        engine::Ref<PlayerController> enemy;
    };

    PsychoTreeAI(engine::Ref<PlayerController> me, engine::Ref<PlayerController> enemy,
                 const BossAbility* ability, bool countGasDataTime);

    bool HasToBeOnGround() const override { return true; }
    const ZevideZerizuvivInfo* PsychoInfo() const;
    GasTreeNode* Node() const { return node_; }

    float TimeInsideGas = 0.0f;

private:
    GasTreeNode* node_ = nullptr;
    // Damage clouds may outlive the tree: their listeners check it is still there.
    std::shared_ptr<PsychoTreeAI*> self_ = std::make_shared<PsychoTreeAI*>(this);
};
