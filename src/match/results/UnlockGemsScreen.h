#pragma once
#include <cstdint>
#include <string>

#include "match/results/UnlockBalanceScreen.h"

// The extra gems after some wins: 10 to 19 gems for watching the "gems" ad, or skip. There is no plain
// claim: only the ad's reward pays.
class UnlockGemsScreen : public UnlockBalanceScreen {
public:
    struct Args : UnlockableScreenUIBase::Args {
        int32_t Amount = 0;  // carried without use: the amount is drawn when shown
    };
    // The chance that a win queues this screen.
    static constexpr double Probability = 0.4;

    engine::Ref<engine::Button> skipBtn;
    std::string rewardType;         // carried without use
    double rewardMultiplier = 1.0;  // carried without use

    void OnCreated() override;
    void Show(std::shared_ptr<const UnlockableScreenUIBase::Args> args) override;
    // The unlock button: the ad.
    void HandleUnlock() { WatchAd(); }
    void HandleSkip();

protected:
    Utilities::Shopping::UserMoneyManagement* Balance() const override;
    RewardAdBase* Ad() const override;
    engine::Button* AdButton() const override;
};
