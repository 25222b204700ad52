/*
 * Carries one revive prompt at a time from the match manager's request to its answer. Show pauses
 * the match and asks RevivesManager for offers, and Offer wires the buttons. A free press, a
 * completed gems payment or an ad reward picked up by Tick leads to Revive, which raises OnRevive
 * and through it Answer(true); cancelling leads to Refuse and Answer(false). Asynchronous
 * callbacks compare the prompt number they captured with prompt_ to see whether they are out of
 * date, and an empty answer_ means that nobody is waiting.
 */
#include "match/revive/ReviveScreen.h"

#include <optional>
#include <string>
#include <utility>

#include "app/services/AdsManager.h"
#include "combat/PlayerController.h"
#include "match/managers/GameManagerBase.h"
#include "match/managers/GameManagerBounty.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/money/UserMoneyManagement.h"
#include "ui/ConfirmationMenu.h"
#include "ui/InputHelper.h"
#include "ui/InputManager.h"
#include "ui/UIAnimator.h"
#include "ui/buttons/SelectableUILoader.h"

namespace {
void HideNow(const engine::Ref<UIAnimator>& anim) {
    if (UIAnimator* a = anim.Get()) a->Hide();
}
void ShowNow(const engine::Ref<UIAnimator>& anim) {
    if (UIAnimator* a = anim.Get()) a->Show();
}
}  // namespace

void ReviveScreen::OnFirstTick() {
    // The screen's own event; the manager's belongs to its listeners (the revive achievement).
    OnRevive.Clear();
    manager_ = GameManagerBase::InstanceBase();
    GameManagerBase* manager = manager_.Get();
    if (!manager) return;
    engine::Ref<ReviveScreen> self(this);
    auto reset = [] {
        RevivesManager::Instance().ResetAttemps(
            {}, [] { engine::Log::Warning("The revive counters could not be reset"); });
    };
    // The counters are cleared at setup as well as at the end, so a match that raised neither end
    // event does not pass its counts on to the next one.
    manager->OnGameSetup.Subscribe(*this, reset);
    auto end = [self, reset] {
        if (!self) return;
        self->answer_ = nullptr;  // the match is over: nothing waits for this prompt any more
        // Raising the number makes offers, balances and ad answers still under way fail their
        // prompt check.
        ++self->prompt_;
        self->HideDialog();
        reset();
    };
    manager->OnCancelGame.Subscribe(*this, end);
    manager->OnComplete.Subscribe(*this, [end](bool) { end(); });
    manager->OnTryToRevive.Subscribe(*this, [self](std::function<void(bool)> answer) {
        if (self) {
            self->Show(std::move(answer));
        } else if (answer) {
            // With the screen gone the request is refused here, so the match is not left waiting.
            answer(false);
        }
    });
}

void ReviveScreen::Show(std::function<void(bool)> answer) {
    // A prompt still open is refused before the next one takes its place.
    if (answer_) Answer(false);
    hasRevived = tryingToRevive = false;
    unlockAdReward = closeAd = adFailed = false;
    const uint64_t prompt = ++prompt_;
    // Paused before the offers are requested, so the fight does not go on while they load.
    if (GameManagerBase* manager = manager_.Get()) manager->PauseGame();
    answer_ = std::move(answer);
    // Drops the subscription of the previous prompt; otherwise one revive would run a handler for
    // each prompt shown so far.
    OnRevive.Clear();
    engine::Ref<ReviveScreen> self(this);
    OnRevive.Subscribe([self] {
        if (self) self->Answer(true);
    });
    ResetButtons();
    if (dialog) dialog->Show();
    RevivesManager::Instance().GetAvailablePurchases(
        [self, prompt](std::vector<RevivesManager::RevivePurchase> offers) {
            // The number alone is not enough here: Answer empties answer_ without raising prompt_,
            // so an answered prompt can still have the current number.
            if (self && self->prompt_ == prompt && self->answer_) self->Offer(offers);
        },
        [self, prompt] {
            engine::Log::Error("The revive offers could not be loaded: the revive is refused");
            if (self && self->prompt_ == prompt) self->Refuse();
        });
}

// Brings the buttons back to a blank state before each prompt. AddListener adds to what is there,
// so without the removal one press would run the handlers of earlier prompts too, and the
// animators are hidden so that only what Offer picks appears.
void ReviveScreen::ResetButtons() {
    if (freeBtn) freeBtn->onClick.RemoveAllListeners();
    if (adBtn) adBtn->onClick.RemoveAllListeners();
    if (gemsBtn) gemsBtn->onSubmit = nullptr;
    HideNow(gemsBtnAnim);
    HideNow(notEnoughGemsBtnAnim);
    HideNow(adBtnAnim);
    HideNow(freeBtnAnim);
}

void ReviveScreen::Offer(const std::vector<RevivesManager::RevivePurchase>& offers) {
    engine::Ref<ReviveScreen> self(this);
    if (ConfirmationMenu* menu = dialog.Get()) {
        menu->SetCancelEvent(
            [self] {
                if (self) self->Refuse();
            },
            true);
        menu->Show();
    }
    if (offers.empty()) return;
    // The first offer decides the layout. With free, ad and gems in the list only the free button
    // is shown; with ad and gems both appear; with gems alone, just the gems part. This relies on
    // the order in which RevivesManager::Offers builds the list.
    switch (offers.front().method) {
        case PurchaseMethod::Free:
            if (freeBtn)
                freeBtn->onClick.AddListener([self] {
                    if (self) self->Revive(PurchaseMethod::Free);
                });
            ShowNow(freeBtnAnim);
            break;
        case PurchaseMethod::WatchAd:
            if (adBtn) {
                // Tick disables the button after an ad was closed or failed, so a new prompt has
                // to enable it again.
                adBtn->SetInteractable(true);
                adBtn->onClick.AddListener([self] {
                    if (self) self->WatchAd();
                });
            }
            ShowNow(adBtnAnim);
            if (offers.size() > 1 && offers[1].method == PurchaseMethod::Gems)
                SetupGemsButton(offers[1].price);
            break;
        case PurchaseMethod::Gems:
            SetupGemsButton(offers.front().price);
            break;
        default:
            break;
    }
}

void ReviveScreen::SetupGemsButton(int32_t price) {
    if (costTxt) costTxt->text = std::to_string(price);
    Utilities::Shopping::UserMoneyManagement* gems = UserInfo::GemsManagement();
    engine::Ref<ReviveScreen> self(this);
    // The balance may arrive after this prompt has ended, so the callbacks keep its number.
    const uint64_t prompt = prompt_;
    auto unreadable = [self, prompt] {
        engine::Log::Error("The gems balance could not be read: the revive is refused");
        if (self && self->prompt_ == prompt) self->Refuse();
    };
    if (!gems) {
        unreadable();
        return;
    }
    gems->GetCurrentAmount(
        [self, prompt, price](const mpz_class& amount) {
            if (!self || self->prompt_ != prompt || !self->answer_) return;
            // A balance equal to the price is enough: at a price of 70, 70 gems show the buy
            // button and 69 the "not enough" one.
            if (amount >= price) {
                ShowNow(self->gemsBtnAnim);
                if (SelectableUILoader* button = self->gemsBtn.Get()) {
                    button->onSubmit = [self, price](std::function<void()> done,
                                                     std::function<void()> error) {
                        if (self) {
                            self->PurchaseWithGems(price, std::move(done), std::move(error));
                        } else if (error) {
                            error();
                        }
                    };
                }
            } else {
                ShowNow(self->notEnoughGemsBtnAnim);
            }
        },
        unreadable);
}

// Reads the balance again, since it may have changed after the button was shown, then removes the
// gems, and only a successful removal leads to Revive. Each early exit and failure reports through
// onError, so the button that started the purchase gets its reply.
void ReviveScreen::PurchaseWithGems(int32_t price, std::function<void()> onDone,
                                    std::function<void()> onError) {
    auto fail = [onError] {
        if (onError) onError();
    };
    // Another revive under way (or none asked for) answers the busy button at once, so it never stays busy.
    if (tryingToRevive || hasRevived || !answer_) {
        fail();
        return;
    }
    Utilities::Shopping::UserMoneyManagement* gems = UserInfo::GemsManagement();
    if (!gems) {
        fail();
        return;
    }
    // Set while the payment is under way, so that neither a second purchase nor an ad can start
    // beside it.
    tryingToRevive = true;
    engine::Ref<ReviveScreen> self(this);
    const uint64_t prompt = prompt_;
    auto undo = [self, fail] {
        if (self) self->tryingToRevive = false;
        fail();
    };
    gems->GetCurrentAmount(
        [self, prompt, price, gems, onDone, undo](const mpz_class& amount) {
            // Charged only when this prompt can still be answered with a revive.
            if (!self || self->prompt_ != prompt || !self->answer_ || self->hasRevived || amount < price) {
                undo();
                return;
            }
            gems->RemoveMoney(
                mpz_class(price),
                [self, price, onDone](const mpz_class&) {
                    engine::services::Analytics::Instance().NewResourceEvent(
                        engine::services::ResourceFlowType::Source, "gems", price, "revive", "revive");
                    if (self) self->Revive(PurchaseMethod::Gems);
                    if (onDone) onDone();
                },
                undo);
        },
        undo);
}

void ReviveScreen::WatchAd() {
    if (tryingToRevive || hasRevived || !answer_) return;
    tryingToRevive = true;
    engine::Ref<ReviveScreen> self(this);
    const uint64_t prompt = prompt_;
    AdsManager* ads = AdsManager::Instance.Get();
    if (!ads || !ads->reviveAd) {
        tryingToRevive = false;
        // A missing ad is treated like a failed one: Tick disables the ad button, and the other
        // choices stay open.
        adFailed = true;
        return;
    }
    // The ad's answers only set flags of their own prompt; Tick applies them.
    auto mine = [self, prompt] { return self && self->prompt_ == prompt; };
    ads->reviveAd->Show(
        [self, mine] {
            // The reward does not release tryingToRevive itself; Revive does so once Tick has
            // picked up the flag.
            if (mine()) self->unlockAdReward = true;
        },
        [self, mine] {
            if (!mine()) return;
            self->tryingToRevive = false;
            self->adFailed = true;
        },
        [self, mine] {
            if (!mine()) return;
            self->tryingToRevive = false;
            self->closeAd = true;
        });
}

void ReviveScreen::Tick() {
    // Flags wait for the next frame number divisible by 10: one set during frame 41 is applied on
    // frame 50. If a reward and a close arrive in the same interval, the reward is applied first.
    if (engine::Time::FrameCount() % 10 != 0) return;
    if (unlockAdReward) {
        // Cleared before acting, so a later pass does not apply the same reward again.
        unlockAdReward = false;
        Revive(PurchaseMethod::WatchAd);
    }
    if (closeAd) {
        closeAd = false;
        if (adBtn) adBtn->SetInteractable(false);
    }
    if (adFailed) {
        adFailed = false;
        if (adBtn) adBtn->SetInteractable(false);
    }
}

void ReviveScreen::Revive(PurchaseMethod method) {
    if (hasRevived || !answer_) return;
    // Set before the event is raised, so a call coming back in from a listener stops at the check
    // above.
    hasRevived = true;
    // The subscription made in Show turns this into Answer(true).
    OnRevive.Invoke();
    tryingToRevive = false;
    // Recorded after the match has its answer: a failed save is only logged and does not take the
    // revive back.
    RevivesManager::Instance().Revive(
        method, {}, [] { engine::Log::Warning("The revive was taken but could not be recorded"); });
    Hide();
}

void ReviveScreen::Answer(bool revived) {
    OnRevive.Clear();
    // The answer is moved out and the member emptied before the call, because the receiver may
    // open the next prompt at once. Clearing it afterwards would erase the new prompt's answer.
    std::function<void(bool)> answer = std::move(answer_);
    answer_ = nullptr;
    if (answer) answer(revived);
}

void ReviveScreen::Refuse() {
    // An open busy or ad request of this prompt no longer counts.
    ++prompt_;
    tryingToRevive = false;
    // Unlike in Revive, the match is resumed before the answer is given.
    Hide();
    Answer(false);
}

void ReviveScreen::Hide() {
    GameManagerBase* manager = manager_.Get();
    if (auto* bounty = dynamic_cast<GameManagerBounty*>(manager)) {
        if (PlayerController* enemy = bounty->CurrentEnemy.Get()) {
            // Disabled before the game resumes, so the enemy does not get to act in the frames
            // before the hold begins.
            enemy->SetEnabled(false);
            // An older hold would release the enemy too early: one started 0.5 s ago would end
            // 0.25 s from now instead of 0.75 s.
            if (hold_) StopRoutine(hold_);
            hold_ = StartRoutine(HoldEnemy());
        }
    }
    InputManager::Select(std::optional<std::string>(InputHelper::GameFocus()));
    if (manager) manager->ResumeGame();
    HideDialog();
}

engine::Routine ReviveScreen::HoldEnemy() {
    // The copy lives in the coroutine, so nothing after the wait reads this screen's members.
    engine::Ref<GameManagerBase> manager = manager_;
    co_await engine::WaitForSeconds(kEnemyHoldSeconds);
    auto* bounty = dynamic_cast<GameManagerBounty*>(manager.Get());
    // The current enemy is looked up again after the wait, as it may have been replaced or be gone
    // by then.
    if (PlayerController* enemy = bounty ? bounty->CurrentEnemy.Get() : nullptr) enemy->SetEnabled(true);
}

void ReviveScreen::HideDialog() {
    if (dialog) dialog->Hide();
}
