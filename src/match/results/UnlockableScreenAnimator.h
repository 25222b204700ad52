#pragma once
#include <cstdint>

#include "match/results/UnlockableScreenUIBase.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
}
class UIAnimator;

// A reward screen shown and hidden by its UIAnimator, with the reward art's state machine, which the
// screen drives through the triggers "Unlock" and "Reset".
class UnlockableScreenAnimator : public UnlockableScreenUIBase {
public:
    UnlockableScreenAnimator();

    engine::Ref<engine::Animator> m_animator;
    engine::Ref<UIAnimator> m_showAnim;
    const int32_t unlockHash;
    const int32_t resetHash;

    void OnCreated() override;
    void UI_AnimateShow(Callback done) override;
    void UI_AnimateHide(Callback done) override;

protected:
    void SetTrigger(int32_t id);
    void ResetTrigger(int32_t id);

private:
    engine::Subscription animationEnd_;
};
