/*
 * Plays a gas throw as an ability node that spans several evaluations. Evaluate starts a routine
 * on the boss's animation component and reports Running; the routine waits, takes a cloud from the
 * pool, places it at the hand and lets SetupGas send it off, after which the next Evaluate reports
 * Success once. The flags running and doneRunning carry this between the two. The damaging variant
 * replaces only SetupGas, choosing its own target and counting time through the cloud's damage
 * event.
 */
#include "combat/bosses/zevide/PsychoTreeAI.h"

#include "app/Helper.h"
#include "app/TemplatePool.h"
#include "combat/Damage.h"
#include "combat/PlayerController.h"
#include "combat/bosses/zevide/PsychoGasDamage.h"
#include "combat/bosses/zevide/ZevideZerizuvivAnimation.h"
#include "combat/bosses/zevide/ZevideZerizuvivGas.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

using Custom::AI::NodeState;

PsychoTreeAI::PsychoTreeAI(engine::Ref<PlayerController> me, engine::Ref<PlayerController> enemy,
                           const BossAbility* record, bool countGasDataTime)
    : BossAbilityBehaviourTree(me, enemy, record) {
    if (!ability) return;
    std::unique_ptr<GasTreeNode> node;
    // The record's type picks the node. The counting flag reaches only the plain node; the
    // damaging one passes its own true.
    if (const auto* damage = dynamic_cast<const ZevideZerizuvivInfo::GasDamageAbility*>(record)) {
        node = std::make_unique<GasDamageTreeNode>(*this, me, enemy, *damage);
    } else {
        node = std::make_unique<GasTreeNode>(*this, me, countGasDataTime);
    }
    node_ = node.get();
    SetAbilityNode(std::move(node));
}

const ZevideZerizuvivInfo* PsychoTreeAI::PsychoInfo() const {
    const PlayerController* me = Me();
    // Null without a boss or with another kind of info; the node then uses a throw delay of 0.
    return me ? dynamic_cast<const ZevideZerizuvivInfo*>(me->Info()) : nullptr;
}

// ---- the throw -----------------------------------------------------------------------------------

PsychoTreeAI::GasTreeNode::GasTreeNode(PsychoTreeAI& tree, engine::Ref<PlayerController> boss,
                                       bool countGasDataTime)
    : CharacterNode(&tree, std::move(boss)),
      TreeAI(&tree),
      Info(tree.PsychoInfo()),
      ability(*tree.ability),
      increaseGasDataTime(countGasDataTime),
      throwGasDelay(engine::WaitForSeconds(Info ? Info->throwTime : 0.0f)) {
    if (PlayerController* me = Character())
        anim = me->Owner().GetComponentInChildren<ZevideZerizuvivAnimation>(true);
    // Two clouds of one ability can be out at once: one emitting, the next in the air.
    if (ability.gas) gases_ = std::make_unique<TemplatePool<ZevideZerizuvivGas>>(ability.gas, 2);
    // A throw under way when the match ends releases nothing.
    matchEnd_ = MatchEndSubscription([this] {
        // The animation component hosts the routine, so stopping goes through it. Clearing the
        // handle and the flag leaves no throw marked as under way.
        if (ZevideZerizuvivAnimation* a = anim.Get()) a->StopRoutine(routine_);
        routine_ = {};
        running = false;
    });
}

PsychoTreeAI::GasTreeNode::~GasTreeNode() {
    // The waiting routine uses this node's members when it resumes, so it must be stopped before
    // they go.
    if (ZevideZerizuvivAnimation* a = anim.Get()) a->StopRoutine(routine_);
    if (gases_) gases_->Clear();
}

ZevideZerizuvivGas* PsychoTreeAI::GasTreeNode::TakeGas() {
    ZevideZerizuvivGas* gas = gases_ ? gases_->Spawn(nullptr) : nullptr;
    // Each cloud is reset as it leaves the pool, since it may still carry the state of an earlier
    // throw.
    if (gas) gas->Reuse();
    return gas;
}

NodeState PsychoTreeAI::GasTreeNode::Evaluate() {
    if (doneRunning) {
        // Cleared as it is reported, so one throw gives one Success and the evaluation after it
        // can start the next.
        doneRunning = false;
        return SetState(NodeState::Success);
    }
    ZevideZerizuvivAnimation* a = anim.Get();
    if (!a || !ability.gas) return SetState(NodeState::Failure);  // nothing to throw with
    // A throw whose host was switched off midway is over without a gas.
    if (running && !routine_.IsRunning()) running = false;
    if (!running) routine_ = a->StartRoutine(ThrowRoutine());
    return SetState(NodeState::Running);
}

engine::Routine PsychoTreeAI::GasTreeNode::ThrowRoutine() {
    if (ZevideZerizuvivAnimation* a = anim.Get()) a->Throw();
    running = true;
    doneRunning = false;
    co_await throwGasDelay;
    // Fetched again because the component may have gone during the wait.
    ZevideZerizuvivAnimation* a = anim.Get();
    if (!a) co_return;
    ZevideZerizuvivGas* gas = TakeGas();
    if (!gas) {
        engine::Log::Error("The gas template '" + ability.gas.Name() + "' has no ZevideZerizuvivGas");
        running = false;
        co_return;
    }
    engine::SceneObject* hand = a->weaponContainer.Get();
    // Without a hand the cloud starts at the animation component's own position.
    gas->Owner().SetPosition(hand ? hand->Position() : a->Owner().Position());
    SetupGas(*gas);
    // Reached only once the cloud is on its way; a failed spawn returns earlier without setting
    // doneRunning, so it never counts as a Success.
    running = false;
    doneRunning = true;
    // Adds the whole emission time at the throw, whether or not the player enters the cloud.
    if (increaseGasDataTime) TreeAI->TimeInsideGas += ability.emitTime;
}

void PsychoTreeAI::GasTreeNode::SetupGas(ZevideZerizuvivGas& gas) {
    gas.EmitAfterReach(ability.emitTime, ability.position);
}

// ---- the damaging gas -------------------------------------------------------------------------------

PsychoTreeAI::GasDamageTreeNode::GasDamageTreeNode(PsychoTreeAI& tree, engine::Ref<PlayerController> boss,
                                                   engine::Ref<PlayerController> player,
                                                   const ZevideZerizuvivInfo::GasDamageAbility& record)
    : GasTreeNode(tree, std::move(boss), true), damageAbility(record), enemy(std::move(player)) {}

void PsychoTreeAI::GasDamageTreeNode::SetupGas(ZevideZerizuvivGas& gas) {
    PlayerController* player = enemy.Get();
    // The ability's fixed position serves when there is no player or the player has no platforms.
    glm::vec3 target = ability.position;
    if (player && player->Platforms() && player->Platforms()->Count() > 0) {
        // The upper bound is excluded: with 3 platforms the index is 0, 1 or 2. The cloud goes one
        // unit above the platform drawn.
        const int index = engine::Random::Range(0, player->Platforms()->Count());
        target = player->Platforms()->GetPlatform(index)->Owner().Position() + glm::vec3(0.0f, 1.0f, 0.0f);
    }
    auto* damage = dynamic_cast<PsychoGasDamage*>(&gas);
    if (!damage) {
        engine::Log::Error("A damaging gas needs a PsychoGasDamage template; '" + ability.gas.Name() +
                           "' is not");
        // A cloud of the wrong type still flies and emits, but is given no damage or target.
        gas.EmitAfterReach(ability.emitTime, target);
        return;
    }
    // Damage and target are handed over before the flight is ordered, so they are in place when
    // emission begins.
    damage->Setup(TruncateDamage(damageAbility.damagePerSecond), target, enemy);
    damage->EmitAfterReach(ability.emitTime, target);
    // Once per cloud: a pooled cloud keeps counting for this tree throw after throw.
    if (damage->OnDealDamage.HasSubscribers()) return;
    // The weak pointer lets a cloud outlive the tree: once the tree is gone the callback does
    // nothing. The damage amount is ignored, so frames whose damage rounds down to 0 count too; 32
    // frames of 1/64 s inside add 0.5 s.
    damage->OnDealDamage.Subscribe([self = std::weak_ptr<PsychoTreeAI*>(TreeAI->self_)](uint64_t) {
        if (auto tree = self.lock()) (*tree)->TimeInsideGas += engine::Time::DeltaTime();
    });
}
