#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class UIAnimator;

// A main-menu button that is there only while a bounty is current.
class CurrentBountyButton : public engine::Component {
public:
    engine::Ref<UIAnimator> anim;

    void OnFirstTick() override;

private:
    engine::Subscription changed_;
};
