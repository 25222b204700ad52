/*
 * Takes a reward screen from reading the balance to reporting that it has finished. ShowAmount
 * fetches the balance and opens the screen, and Tick turns the flags raised by WatchAd's callbacks
 * into a call to Pay. Once the balance confirms the addition, Unlock plays the effect, hides the
 * screen and fires OnFinish, which moves the queue of reward screens on.
 */
#include "match/results/UnlockBalanceScreen.h"

#include "app/CustomMath.h"
#include "app/audio/AudioPlayer.h"
#include "app/services/RewardAdBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/money/UserMoneyManagement.h"

std::string UnlockBalanceScreen::Format(const mpz_class& value) const {
    return Utilities::Math::CustomMath::BigToString(value);
}

void UnlockBalanceScreen::ShowAmount(mpz_class shown) {
    Utilities::Shopping::UserMoneyManagement* balance = Balance();
    if (!balance) return;
    engine::Ref<UnlockBalanceScreen> self(this);
    balance->GetCurrentAmount(
        [self, shown](const mpz_class& current) {
            if (!self) return;
            self->amount = shown;
            self->total = current;
            if (self->moneyText) self->moneyText->text = self->Format(self->amount);
            if (self->totalText) self->totalText->text = self->Format(self->total);
            // Unlock sets this trigger once more after hiding, so a leftover one is cleared before
            // the screen opens again.
            self->ResetTrigger(self->unlockHash);
            self->SetTrigger(self->resetHash);
            self->alreadyUnlocked = false;
            self->UI_AnimateShow(nullptr);
        },
        {});
}

void UnlockBalanceScreen::WatchAd() {
    if (Busy()) return;
    // Set before the ad is looked up, so Busy refuses further presses from here on; with no ad,
    // the fail flag makes Tick release it.
    watchingAd = true;
    RewardAdBase* ad = Ad();
    if (!ad) {
        failReward = true;
        return;
    }
    engine::Ref<UnlockBalanceScreen> self(this);
    ad->Show(
        [self] {
            if (self) self->unlockReward = true;
        },
        [self] {
            if (self) self->failReward = true;
        },
        [self] {
            if (self) self->closeAd = true;
        });
}

void UnlockBalanceScreen::Pay(const mpz_class& paid) {
    Utilities::Shopping::UserMoneyManagement* balance = Balance();
    // Raised before the balance answers, so Busy already refuses another press while the addition
    // is pending.
    alreadyUnlocked = true;
    if (!balance) return;
    engine::Ref<UnlockBalanceScreen> self(this);
    balance->AddMoney(paid,
                      [self](const mpz_class& now) {
                          if (!self) return;
                          self->total = now;
                          self->UI_AnimateUnlock(nullptr);
                      },
                      {});
}

void UnlockBalanceScreen::Tick() {
    // The reward is handled before the close flag: when both are up in one frame, alreadyUnlocked
    // is set before watchingAd drops, so Busy stays true throughout.
    if (unlockReward) {
        unlockReward = false;
        // A reward that comes after the screen already paid (it cannot, as watchingAd keeps the plain
        // button out) would pay twice: it is dropped.
        if (!alreadyUnlocked) {
            const mpz_class paid = RewardedAmount();
            Pay(paid);
        }
    }
    if (failReward || closeAd) {
        failReward = closeAd = false;
        if (engine::Button* button = AdButton()) button->SetInteractable(false);
        watchingAd = false;
    }
}

void UnlockBalanceScreen::UI_AnimateUnlock(Callback done) {
    StartRoutine(Unlock(std::move(done)));
}

engine::Routine UnlockBalanceScreen::Unlock(Callback done) {
    SetTrigger(unlockHash);
    co_await engine::WaitForSeconds(0.67f);
    // The new total appears 0.67 seconds into the effect, together with the sound, and hiding
    // starts at 1.72 seconds.
    if (totalText) totalText->text = Format(total);
    if (buyPlayer) buyPlayer->Play();
    co_await engine::WaitForSeconds(1.05f);
    if (done) done();
    engine::Ref<UnlockBalanceScreen> self(this);
    UI_AnimateHide([self] {
        if (!self) return;
        self->SetTrigger(self->unlockHash);
        self->OnFinish.Invoke();
    });
}
