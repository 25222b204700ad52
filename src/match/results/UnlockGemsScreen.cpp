/*
 * Wires the two ways out of the gems reward: the unlock button goes to the ad through the base
 * class's WatchAd, while skip hides the screen without paying and then raises OnFinish. The three
 * overrides at the end tell the base class which balance, ad and button to work with.
 */
#include "match/results/UnlockGemsScreen.h"

#include "app/services/AdsManager.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"

void UnlockGemsScreen::OnCreated() {
    UnlockBalanceScreen::OnCreated();
    engine::Ref<UnlockGemsScreen> self(this);
    if (unlockButton)
        unlockButton->onClick.AddListener([self] {
            if (self) self->HandleUnlock();
        });
    if (skipBtn)
        skipBtn->onClick.AddListener([self] {
            if (self) self->HandleSkip();
        });
}

void UnlockGemsScreen::Show(std::shared_ptr<const UnlockableScreenUIBase::Args>) {
    ShowAmount(engine::Random::Range(10, 20));
}

void UnlockGemsScreen::HandleSkip() {
    if (Busy()) return;
    alreadyUnlocked = true;
    engine::Ref<UnlockGemsScreen> self(this);
    // OnFinish waits for the end of the hide, so the next screen is not started over this one.
    UI_AnimateHide([self] {
        if (self) self->OnFinish.Invoke();
    });
}

Utilities::Shopping::UserMoneyManagement* UnlockGemsScreen::Balance() const {
    return UserInfo::GemsManagement();
}

RewardAdBase* UnlockGemsScreen::Ad() const {
    AdsManager* ads = AdsManager::Instance.Get();
    return ads ? ads->recieveGemsAd.get() : nullptr;
}

engine::Button* UnlockGemsScreen::AdButton() const {
    return unlockButton.Get();
}
