/*
 * Turns the bounty manager's end-of-match events into reward screens, a booked result and the way
 * back to the menu. A completion record goes to ShowRecord; the win path queues the reward screens
 * and steps into them with ShowNextScreen, while the loss path runs a timed routine into
 * ExecuteLose. ExecuteWin and ExecuteLose share booked_, so one match books one result, and the
 * paths meet in ReturnToMenu, which returned_ limits to a single run. A cancel skips the booking
 * and may carry a message to the menu.
 */
#include "match/results/AfterGameScreenBounty.h"

#include "app/ComponentExtensions.h"
#include "match/results/MatchExit.h"
#include "match/results/UnlockFameScreen.h"
#include "match/results/UnlockGemsScreen.h"
#include "match/results/UnlockMoneyScreen.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"
#include "progression/bounty/BountyManager.h"
#include "ui/menus/MainMenu.h"

AfterGameScreenBounty::AfterGameScreenBounty() : showHash(engine::Animator::StringToHash("Show")) {}

// The event is a function static, so it exists apart from any screen and can still be raised after
// this one is removed.
engine::Event<const std::string&>& AfterGameScreenBounty::OnReturnedWithMessage() {
    static engine::Event<const std::string&> event;
    return event;
}

void AfterGameScreenBounty::SetObjectActive(engine::Component* component, bool active) {
    if (component) component->Owner().SetActive(active);
}

void AfterGameScreenBounty::OnCreated() {
    MenuBase::OnCreated();
    // These stay inactive until a win or loss is known; a null one is skipped by SetObjectActive.
    SetObjectActive(moneyScreen.Get(), false);
    SetObjectActive(gemsScreen.Get(), false);
    SetObjectActive(m_winScreenAnimator.Get(), false);
    SetObjectActive(m_defeatcreenAnimator.Get(), false);
    GameManagerBounty* manager = GameManagerBounty::Instance();
    if (!manager) return;
    manager_ = manager;
    engine::Ref<AfterGameScreenBounty> self(this);
    manager->OnCompleteData.Subscribe(*this, [self](const GameManagerBounty::CompletionData& record) {
        if (self) self->ShowRecord(record);
    });
    cancel_ = manager->OnCancelGame.Subscribe(*this, [self] {
        if (self) self->ExecuteCancel();
    });
}

void AfterGameScreenBounty::OnRemoved() {
    if (GameManagerBounty* manager = manager_.Get()) manager->OnCancelGame.Unsubscribe(cancel_);
}

void AfterGameScreenBounty::StartWinScreens() {
    PrepareWinScreens();
    SetObjectActive(moneyScreen.Get(), true);
    SetObjectActive(gemsScreen.Get(), true);
    SetObjectActive(m_winScreenAnimator.Get(), true);
    engine::Ref<AfterGameScreenBounty> self(this);
    ComponentExtensions::ExecuteLater(
        *this,
        [self] {
            if (self) self->ShowNextScreen();
        },
        0.5f);
}

void AfterGameScreenBounty::PrepareWinScreens() {
    if (data.gainedFamePoints >= 1 && fameScreen) finishScreensQueues.emplace_back(fameScreen.Get());
    if (moneyScreen) finishScreensQueues.emplace_back(moneyScreen.Get());
    // A draw at or below Probability queues the gems: at 0.4, a draw of 0.25 does and 0.7 does
    // not.
    if (gemsScreen && UnlockGemsScreen::Probability >= engine::Random::Value())
        finishScreensQueues.emplace_back(gemsScreen.Get());
}

std::shared_ptr<const UnlockableScreenUIBase::Args> AfterGameScreenBounty::GetArgs(
    UnlockableScreenUIBase& screen) {
    // Screens are told apart by address; one without arguments, such as gems, gets null.
    if (&screen == moneyScreen.Get()) {
        auto args = std::make_shared<UnlockMoneyScreen::Args>();
        args->Amount = data.coins;
        return args;
    }
    if (&screen == fameScreen.Get()) {
        auto args = std::make_shared<UnlockFameScreen::Args>();
        args->PreviousFame = data.previousFamePoints;
        args->GainedFame = data.gainedFamePoints;
        return args;
    }
    return nullptr;
}

// Booked once, whatever the reward screens did; the menu comes back even when the record could not be
// stored (the bounty then stays current, with the tries it had).
void AfterGameScreenBounty::ExecuteWin() {
    if (booked_) return;
    booked_ = true;
    BountyManager::Instance().CompleteBounty({});
    ReturnToMenu();
}

void AfterGameScreenBounty::StartLoseScreens() {
    SetObjectActive(m_defeatcreenAnimator.Get(), true);
    StartRoutine(Lose());
}

engine::Routine AfterGameScreenBounty::Lose() {
    co_await engine::WaitForSeconds(0.5f);
    if (m_defeatcreenAnimator) m_defeatcreenAnimator->SetTrigger(showHash);
    co_await engine::WaitForSeconds(2.0f);
    ExecuteLose();
}

void AfterGameScreenBounty::ExecuteLose() {
    if (booked_) return;
    booked_ = true;
    BountyManager::Instance().FailBounty({});
    ReturnToMenu();
}

void AfterGameScreenBounty::ExecuteCancel() {
    // Kept for ReturnToMenu, which raises the event only for a non-empty text.
    if (GameManagerBounty* manager = manager_.Get()) message_ = manager->setupFailureMessage;
    engine::Ref<AfterGameScreenBounty> self(this);
    ComponentExtensions::ExecuteLater(
        *this,
        [self] {
            if (self) self->ReturnToMenu();
        },
        0.5f);
}

void AfterGameScreenBounty::ReturnToMenu() {
    if (returned_) return;
    returned_ = true;
    // A local copy, as message_ is gone with the screen when the event is raised.
    const std::string message = message_;
    // Clearing removes this screen with the match: nothing of it is used afterwards.
    MatchExit::ReturnToMenu(*this);
    if (!message.empty()) OnReturnedWithMessage().Invoke(message);
}
