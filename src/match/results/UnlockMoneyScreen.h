#pragma once
#include "match/results/UnlockBalanceScreen.h"

// The money reward after a win: claim the earned money, or watch the "coins" ad to get twice as much.
class UnlockMoneyScreen : public UnlockBalanceScreen {
public:
    struct Args : UnlockableScreenUIBase::Args {
        mpz_class Amount;
    };

    engine::Ref<engine::Button> duplicateButton;

    void OnCreated() override;
    void Show(std::shared_ptr<const UnlockableScreenUIBase::Args> args) override;
    // The claim button: pays the amount once.
    void HandleUnlock();
    // The duplicate button: the ad, whose reward pays twice the amount.
    void HandleDuplicate() { WatchAd(); }

protected:
    Utilities::Shopping::UserMoneyManagement* Balance() const override;
    RewardAdBase* Ad() const override;
    engine::Button* AdButton() const override;
    mpz_class RewardedAmount() override;
    std::string Format(const mpz_class& value) const override;
};
