/*
 * Feeds the meter from two subscriptions: one on the weapon for its shots, and one on each bullet
 * fired while idle for its first hit. The hit that fills the meter starts the ability at once,
 * while Update handles the timed drain and ends the ability when the meter is empty. Subclasses
 * add their effect by overriding StartExecution and StopExecution, and must call the base
 * versions, which set the running flag and raise OnExecute.
 */
#include "combat/abilities/AbilityBase.h"

#include "combat/PlayerController.h"
#include "combat/bullets/BulletSuperBase.h"
#include "combat/weapons/WeaponBase.h"
#include "platform/core/Time.h"

namespace Abilities {

// The info is kept by reference, so it must outlive the ability.
AbilityBase::AbilityBase(PlayerController& player, const AbilityInfoBase& info)
    : info_(info), player_(&player), maxValue_(info.totalAmount) {
    SetCurrentValue(0.0f);
    // Turns a drain time into a rate: 400 over 10 seconds is 40 per second. A duration of 0 gives
    // rate 0.
    decreaseOverTimeDefault_ = info.defaultTimeDuration != 0.0f ? maxValue_ / info.defaultTimeDuration : 0.0f;
    decreaseOverTimeExecuting_ =
        info.executingTimeDuration != 0.0f ? maxValue_ / info.executingTimeDuration : 0.0f;
    // The detector listens to the weapon first, so it has counted a hit before the meter reads the combo.
    comboDetector_ = std::make_unique<SimpleComboDetector>(&player, info.maxCombo);
    if (!player.WeaponPtr()) return;
    weapon_ = player.WeaponPtr();
    shots_ = player.WeaponPtr()->OnBulletShotMoreInfo.Subscribe(
        [this](glm::vec2, glm::vec2, BulletSuperBase& bullet) { HandleBulletShot(bullet); });
}

AbilityBase::~AbilityBase() {
    *alive_ = false;
    // The weapon is held weakly because it may be gone before the ability is.
    if (auto weapon = weapon_.lock()) weapon->OnBulletShotMoreInfo.Unsubscribe(shots_);
}

PlayerController* AbilityBase::Player() const {
    return player_.Get();
}

void AbilityBase::SetCurrentValue(float value) {
    const float old = currentValue_;
    currentValue_ = value;
    OnValueChange.Invoke(old, value);
}

void AbilityBase::HandleBulletShot(BulletSuperBase& bullet) {
    if (executingAbility_) {
        SetCurrentValue(currentValue_ - info_.decreaseAmountPerShot);  // may go below 0; Update ends it
        return;
    }
    // A bullet can land after this ability is destroyed; its handler checks this flag before
    // touching the ability.
    std::weak_ptr<bool> alive = alive_;
    auto hit = std::make_shared<engine::Subscription>();
    engine::Ref<BulletSuperBase> shot(&bullet);
    *hit = bullet.OnHitTarget.Subscribe([this, alive, shot, hit](Target&, const BulletHitInfo&) {
        if (shot) shot->OnHitTarget.Unsubscribe(*hit);
        if (auto a = alive.lock(); a && *a) HandleBulletHit();
    });
}

void AbilityBase::HandleBulletHit() {
    // A bullet fired before the ability started may land while it runs, and then adds nothing.
    if (executingAbility_) return;
    const int32_t combo = comboDetector_->Combo();
    // With the defaults and no drain between hits, the first five add 10, 20, 30, 40 and 50, then
    // each adds 50, so the tenth hit in a row reaches 400.
    SetCurrentValue(currentValue_ + info_.increaseAmountPerShot * static_cast<float>(combo == 0 ? 1 : combo));
    lastIncreaseTime_ = engine::Time::ScaledTime();
    if (currentValue_ >= maxValue_) {
        SetCurrentValue(maxValue_);
        StartExecution();
    }
}

void AbilityBase::StartExecution() {
    executingAbility_ = true;
    OnExecute.Invoke(true);
}

void AbilityBase::StopExecution() {
    executingAbility_ = false;
    OnExecute.Invoke(false);
}

void AbilityBase::Update() {
    // The pause also counts from the hit that started the ability, so a full meter holds briefly
    // before its timed drain.
    if (currentValue_ > 0.0f && engine::Time::ScaledTime() - lastIncreaseTime_ >= info_.cooldownTime &&
        decreaseOverTimeDefault_ != 0.0f) {
        const float rate = executingAbility_ ? decreaseOverTimeExecuting_ : decreaseOverTimeDefault_;
        float value = currentValue_ - engine::Time::DeltaTime() * rate;
        if (value <= 0.0f) value = 0.0f;
        SetCurrentValue(value);
    }
    if (executingAbility_ && currentValue_ <= 0.0f) {
        executingAbility_ = false;
        StopExecution();
        // Brings a meter that a shot pushed below 0 back to 0.
        SetCurrentValue(0.0f);
    }
}

}  // namespace Abilities
