#pragma once
#include <limits>
#include <memory>

#include "combat/abilities/AbilityInfoBase.h"
#include "combat/abilities/SimpleComboDetector.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace Abilities {

// An ability meter: the player's hits fill it (more while a combo runs), it drains after a short pause,
// and once full the ability runs until the meter has drained again, each shot costing meter meanwhile.
// Its owner calls Update once a frame.
class AbilityBase {
public:
    AbilityBase(PlayerController& player, const AbilityInfoBase& info);
    virtual ~AbilityBase();
    AbilityBase(const AbilityBase&) = delete;
    AbilityBase& operator=(const AbilityBase&) = delete;

    float MaxValue() const { return maxValue_; }
    float CurrentValue() const { return currentValue_; }
    // Every assignment is announced, an unchanged value too.
    void SetCurrentValue(float value);
    const AbilityInfoBase& BaseInfo() const { return info_; }
    PlayerController* Player() const;
    ComboDetectorBase& ComboDetector() { return *comboDetector_; }
    bool Executing() const { return executingAbility_; }

    engine::Event<bool> OnExecute;              // true when the ability starts, false when it stops
    engine::Event<float, float> OnValueChange;  // (old, new)

    virtual void StartExecution();
    virtual void StopExecution();
    void Update();

private:
    void HandleBulletShot(BulletSuperBase& bullet);
    void HandleBulletHit();

    const AbilityInfoBase& info_;
    engine::Ref<PlayerController> player_;
    std::unique_ptr<ComboDetectorBase> comboDetector_;
    float maxValue_ = 0.0f;
    float currentValue_ = 0.0f;
    bool executingAbility_ = false;
    float decreaseOverTimeDefault_ = 0.0f;
    float decreaseOverTimeExecuting_ = 0.0f;
    float lastIncreaseTime_ = -std::numeric_limits<float>::infinity();
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::weak_ptr<WeaponBase> weapon_;
    engine::Subscription shots_;
};

}  // namespace Abilities
