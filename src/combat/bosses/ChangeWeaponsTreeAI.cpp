/*
 * Gives a boss a second weapon for a limited time or number of bullets, then its own back. The
 * node makes the second weapon once and takes it up again at each switch. Evaluate starts the
 * Switch routine and reports Running; the routine's wait or CountBullet ends in Stop, which sets
 * doneRunning, and the next Evaluate turns that into Success.
 */
#include "combat/bosses/ChangeWeaponsTreeAI.h"

#include "combat/DetectPlatformManagerShots.h"
#include "combat/PlayerAnimationBase.h"
#include "combat/PlayerController.h"
#include "combat/bosses/AbilityKind.h"
#include "combat/weapons/WeaponBase.h"

using Custom::AI::NodeState;

void ChangeWeaponsTreeAI_Ability::ModifyBossAbility(const BossAbility& modifier) {
    const auto* same = AbilityKind::ModifyShared(*this, modifier, "weapon switch");
    if (!same) return;
    // The modifier's values replace these outright, defaults included: a modifier that never set
    // its shot limit still brings in 20.
    maxSecondaryWeaponTime = same->maxSecondaryWeaponTime;
    maxSecondaryWeaponShots = same->maxSecondaryWeaponShots;
    secondaryWeapon = same->secondaryWeapon;
    weaponModifier = same->weaponModifier;
}

ChangeWeaponsTreeAI::ChangeWeaponsTreeAI(engine::Ref<PlayerController> me,
                                         engine::Ref<PlayerController> enemy, const BossAbility* record)
    : BossAbilityBehaviourTree(me, std::move(enemy), record) {
    // Without a record of this kind no ability node is set, and the base then builds a tree that
    // fails at each evaluation.
    if (!ability) return;
    node_ = EmplaceAbilityNode<ChangeWeaponNode>(*this, me, *ability);
}

ChangeWeaponsTreeAI::ChangeWeaponNode::ChangeWeaponNode(ChangeWeaponsTreeAI& tree,
                                                        engine::Ref<PlayerController> boss,
                                                        const ChangeWeaponsAbility& ability)
    : CharacterNode(&tree, std::move(boss)),
      TreeAI(&tree),
      ability(ability),
      delay(engine::WaitForSeconds(ability.maxSecondaryWeaponTime)) {
    PlayerController* me = Character();
    if (!me) return;
    // Both weapons' models stay with the boss: a change only hides the one put away.
    if (auto* look = me->Owner().GetComponentInChildren<PlayerAnimationBase>(true))
        look->DestroyWeaponOnChange = false;
    // SetUpWeapons takes the boss's current weapon as the one to go back to, so it has to wait
    // until the character is set up.
    if (me->AlreadyInit()) {
        SetUpWeapons();
    } else {
        setup_ = me->OnSetup.Subscribe([this] {
            if (PlayerController* c = Character()) c->OnSetup.Unsubscribe(setup_);
            SetUpWeapons();
        });
    }
}

ChangeWeaponsTreeAI::ChangeWeaponNode::~ChangeWeaponNode() {
    // A brain that goes mid-switch gives the boss its own weapon back.
    if (running) Stop();
    // The setup handler and the routine both use this node, so neither may be left with the
    // character once the node goes.
    if (PlayerController* me = Character()) {
        me->OnSetup.Unsubscribe(setup_);
        me->StopRoutine(routine);
    }
    if (secondaryWeapon) {
        secondaryWeapon->OnBulletShotMoreInfo.Unsubscribe(bullets_);
        if (DetectPlatformManagerShots* detect = watching_.Get()) detect->RemoveWeapon(*secondaryWeapon);
    }
}

void ChangeWeaponsTreeAI::ChangeWeaponNode::SetUpWeapons() {
    PlayerController* me = Character();
    if (!me || !ability.secondaryWeapon) return;
    primaryWeapon = me->WeaponPtr();
    secondaryWeapon = ability.weaponModifier.Modify(*ability.secondaryWeapon)->CreateWeapon(me);
    if (WeaponModelBase* model = secondaryWeapon->ModelInstance.Get()) model->Owner().SetActive(false);
    // The opponent's stack follows the second weapon's shots as it follows the first one's, so the
    // opponent knows where it is shot at whichever weapon fires.
    if (PlayerController* opponent = TreeAI->Enemy())
        watching_ = CharacterAINodes::FindShotsDetector(*opponent);
    if (DetectPlatformManagerShots* detect = watching_.Get()) detect->AddWeapon(*secondaryWeapon);
    // A negative limit leaves the shots uncounted, and only the time ends the switch.
    if (ability.maxSecondaryWeaponShots >= 0) {
        bullets_ = secondaryWeapon->OnBulletShotMoreInfo.Subscribe(
            [this](glm::vec2, glm::vec2, BulletSuperBase&) { CountBullet(); });
    }
}

NodeState ChangeWeaponsTreeAI::ChangeWeaponNode::Evaluate() {
    if (doneRunning) {
        // Cleared as it is read, so one switch yields one Success, on which the base tree counts a
        // use and restarts the cooldown.
        doneRunning = false;
        return SetState(NodeState::Success);
    }
    PlayerController* me = Character();
    // The running flag keeps a later evaluation from starting a second routine during a switch.
    if (!running && me && secondaryWeapon) routine = me->StartRoutine(Switch());
    return SetState(NodeState::Running);
}

engine::Routine ChangeWeaponsTreeAI::ChangeWeaponNode::Switch() {
    running = true;
    doneRunning = false;
    currentShotBullets = 0;
    if (PlayerController* me = Character()) me->SetWeapon(secondaryWeapon);
    // SetUpWeapons made this model inactive, so it has to be shown here.
    if (WeaponModelBase* model = secondaryWeapon->ModelInstance.Get()) model->Owner().SetActive(true);
    co_await delay;
    Stop();
}

void ChangeWeaponsTreeAI::ChangeWeaponNode::CountBullet() {
    // The subscription lasts as long as the node, so shots outside a switch are dropped here.
    if (!running) return;
    // With a limit of 20 the 21st bullet ends the switch; with 0 the first one does.
    if (++currentShotBullets > ability.maxSecondaryWeaponShots) Stop();
}

// An early end (the shot limit) also ends the wait, so the switch completes once and a later switch
// is not cut short by the old wait.
void ChangeWeaponsTreeAI::ChangeWeaponNode::Stop() {
    PlayerController* me = Character();
    if (me) {
        me->StopRoutine(routine);
        me->SetWeapon(primaryWeapon);
    }
    if (primaryWeapon)
        if (WeaponModelBase* model = primaryWeapon->ModelInstance.Get()) model->Owner().SetActive(true);
    routine = {};
    running = false;
    doneRunning = true;
}
