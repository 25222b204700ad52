/*
 * Leads a finished survival match through its result screens and back to the menu. A win runs the
 * banner routine, then the queued money and gems screens, and ExecuteWin asks SurvivalManager for
 * the next level. A loss or a cancel changes no survival record here and only waits before
 * leaving. The flag advanced_ keeps the level from moving twice, and returned_ keeps the menu
 * return to one run, whichever path gets there first.
 */
#include "match/results/AfterGameScreenSurvival.h"

#include "match/results/MatchExit.h"
#include "match/results/UnlockGemsScreen.h"
#include "match/results/UnlockMoneyScreen.h"
#include "meta/survival/SurvivalManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"

namespace HUD {

AfterGameScreenSurvival::AfterGameScreenSurvival() : showHash(engine::Animator::StringToHash("Show")) {}

void AfterGameScreenSurvival::SetObjectActive(engine::Component* component, bool active) {
    if (component) component->Owner().SetActive(active);
}

void AfterGameScreenSurvival::OnCreated() {
    MenuBase::OnCreated();
    SetObjectActive(moneyScreen.Get(), false);
    SetObjectActive(gemsScreen.Get(), false);
    SetObjectActive(m_winScreenAnimator.Get(), false);
    SetObjectActive(m_defeatcreenAnimator.Get(), false);
    GameManagerSurvival* manager = GameManagerSurvival::Instance();
    if (!manager) return;
    manager_ = manager;
    engine::Ref<AfterGameScreenSurvival> self(this);
    manager->OnCompleteData.Subscribe(*this, [self](const GameManagerSurvival::CompletionData& record) {
        if (self) self->ShowRecord(record);
    });
    cancel_ = manager->OnCancelGame.Subscribe(*this, [self] {
        if (self) self->ExecuteCancel();
    });
}

void AfterGameScreenSurvival::OnRemoved() {
    // Uses the manager kept in OnCreated, not the current instance, so the unsubscribe goes to the
    // one subscribed to; null means nothing to undo.
    if (GameManagerSurvival* manager = manager_.Get()) manager->OnCancelGame.Unsubscribe(cancel_);
}

void AfterGameScreenSurvival::StartWinScreens() {
    FinishGameScreenBase::StartWinScreens();
    SetObjectActive(moneyScreen.Get(), true);
    SetObjectActive(gemsScreen.Get(), true);
    SetObjectActive(m_winScreenAnimator.Get(), true);
    StartRoutine(WinBanner());
}

// Takes 2.5 s with showWinnerScreen set and 0.5 s without it; the reward queue starts only after
// that.
engine::Routine AfterGameScreenSurvival::WinBanner() {
    co_await engine::WaitForSeconds(0.5f);
    if (showWinnerScreen) {
        if (m_winScreenAnimator) m_winScreenAnimator->SetTrigger(showHash);
        co_await engine::WaitForSeconds(2.0f);
    }
    ShowNextScreen();
}

void AfterGameScreenSurvival::PrepareWinScreens() {
    if (moneyScreen) finishScreensQueues.emplace_back(moneyScreen.Get());
    // A draw equal to Probability still queues the gems screen.
    if (gemsScreen && engine::Random::Value() <= UnlockGemsScreen::Probability)
        finishScreensQueues.emplace_back(gemsScreen.Get());
}

std::shared_ptr<const UnlockableScreenUIBase::Args> AfterGameScreenSurvival::GetArgs(
    UnlockableScreenUIBase& screen) {
    // Only the money screen takes data, the coins of the record; the others get null.
    if (&screen != moneyScreen.Get()) return nullptr;
    auto args = std::make_shared<UnlockMoneyScreen::Args>();
    args->Amount = data.coins;
    return args;
}

// The map advances once, whatever the reward screens did; the menu comes back even when the record
// could not be stored (the level then stays current).
void AfterGameScreenSurvival::ExecuteWin() {
    if (advanced_) return;
    // Set before the request, whose answer may come later: a second call in the meantime must not
    // advance the map again.
    advanced_ = true;
    engine::Ref<AfterGameScreenSurvival> self(this);
    SurvivalManager::Instance().SetNextLevel(
        [self] {
            // The menu waits for the answer, and self is tested since the screen may be gone by
            // then.
            if (self) self->ReturnToMenu();
        },
        [self](std::exception_ptr) {
            engine::Log::Error("The won survival level could not be stored: the level stays current");
            if (self) self->ReturnToMenu();
        });
}

void AfterGameScreenSurvival::StartLoseScreens() {
    SetObjectActive(m_defeatcreenAnimator.Get(), true);
    StartRoutine(Lose());
}

engine::Routine AfterGameScreenSurvival::Lose() {
    co_await engine::WaitForSeconds(0.5f);
    if (m_defeatcreenAnimator) m_defeatcreenAnimator->SetTrigger(showHash);
    co_await engine::WaitForSeconds(2.0f);
    ExecuteLose();
}

// No flag is needed here, as a loss stores nothing and ReturnToMenu limits itself to one run.
void AfterGameScreenSurvival::ExecuteLose() {
    ReturnToMenu();
}

void AfterGameScreenSurvival::ExecuteCancel() {
    StartRoutine(Leave());
}

engine::Routine AfterGameScreenSurvival::Leave() {
    co_await engine::WaitForSeconds(0.5f);
    ReturnToMenu();
}

void AfterGameScreenSurvival::ReturnToMenu() {
    if (returned_) return;
    // Set before the exit, so a call arriving during it returns at once.
    returned_ = true;
    MatchExit::ReturnToMenu(*this);
}

}  // namespace HUD
