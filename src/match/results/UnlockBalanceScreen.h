#pragma once
#include <gmpxx.h>

#include <string>

#include "match/results/UnlockableScreenAnimator.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
namespace Utilities::Shopping {
class UserMoneyManagement;
}
namespace Utilities::Audio {
class AudioPlayer;
}
class RewardAdBase;

// What the money and the gems reward screens share: an amount added to one balance, once, either by
// the screen's plain button or by a rewarded ad. The ad's callbacks only set flags; Tick pays on the
// next frame. `alreadyUnlocked` and `watchingAd` keep a second payment out, however fast the buttons are
// pressed and whatever the ad answers.
class UnlockBalanceScreen : public UnlockableScreenAnimator {
public:
    engine::Ref<engine::Label> moneyText;
    engine::Ref<engine::Label> totalText;
    engine::Ref<engine::Button> unlockButton;
    engine::Ref<Utilities::Audio::AudioPlayer> buyPlayer;
    bool watchingAd = false;
    bool alreadyUnlocked = false;
    mpz_class amount;
    mpz_class total;
    bool unlockReward = false;
    bool failReward = false;
    bool closeAd = false;

    void Tick() override;
    void UI_AnimateUnlock(Callback done) override;

protected:
    virtual Utilities::Shopping::UserMoneyManagement* Balance() const = 0;
    virtual RewardAdBase* Ad() const = 0;
    // The button that shows the ad; it stops taking presses once an ad failed or was closed.
    virtual engine::Button* AdButton() const = 0;
    // What the ad's reward pays (the money screen doubles the amount).
    virtual mpz_class RewardedAmount() { return amount; }
    virtual std::string Format(const mpz_class& value) const;

    // Reads the balance, then shows the screen with the amount.
    void ShowAmount(mpz_class shown);
    void WatchAd();
    // Adds `paid` to the balance and plays the unlock once the new total is known.
    void Pay(const mpz_class& paid);
    bool Busy() const { return alreadyUnlocked || watchingAd; }

private:
    engine::Routine Unlock(Callback done);
};
