#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class UIAnimator;

// The badge that lights up while the player can afford the next bounty world. It looks a quarter of a
// second after the last change of money or world, so a purchase's two changes count once.
class MapPurchaseNotification : public engine::Component {
public:
    engine::Ref<UIAnimator> anim;

    void OnFirstTick() override;
    void OnRemoved() override;
    // Restarts the pending check.
    void CheckForRewards();

private:
    engine::Routine Check();

    engine::RoutineHandle hasRewardRoutine;
    engine::Subscription moneySubscription_, worldSubscription_;
    bool subscribed_ = false;
};
