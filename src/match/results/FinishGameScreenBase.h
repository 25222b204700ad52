#pragma once
#include <deque>
#include <memory>

#include "match/levels/LevelManagerInfo.h"
#include "match/results/UnlockableScreenUIBase.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "ui/MenuBase.h"

// The result screen of a match with the result record T: after a win it plays a queue of reward
// screens one after the other, then books the win; after a loss the defeat; after a cancel it leaves.
// A reward screen moves the queue on once, however often it reports itself finished.
template <class T>
class FinishGameScreenBase : public MenuBase {
public:
    std::deque<engine::Ref<UnlockableScreenUIBase>> finishScreensQueues;
    T data{};

    virtual void PrepareWinScreens() = 0;
    virtual std::shared_ptr<const UnlockableScreenUIBase::Args> GetArgs(UnlockableScreenUIBase& screen) = 0;
    virtual void AfterScreen() {
        if (!finishScreensQueues.empty()) {
            ShowNextScreen();
        } else {
            ExecuteWin();
        }
    }
    virtual void ExecuteCancel() = 0;
    virtual void ExecuteLose() = 0;
    virtual void ExecuteWin() = 0;
    virtual void Show(const T& record) = 0;
    virtual void StartWinScreens() { PrepareWinScreens(); }
    virtual void StartLoseScreens() = 0;
    using MenuBase::Show;

    void ShowNextScreen() {
        while (!finishScreensQueues.empty() && !finishScreensQueues.front())
            finishScreensQueues.pop_front();
        if (finishScreensQueues.empty()) {
            ExecuteWin();
            return;
        }
        engine::Ref<UnlockableScreenUIBase> screen = finishScreensQueues.front();
        finishScreensQueues.pop_front();
        auto once = std::make_shared<engine::Subscription>();
        engine::Ref<FinishGameScreenBase> self(this);
        *once = screen->OnFinish.Subscribe(*this, [self, screen, once] {
            if (screen) screen->OnFinish.Unsubscribe(*once);
            if (self) self->AfterScreen();
        });
        screen->Show(GetArgs(*screen));
    }
    void RestartScene() { LevelManagerInfo::Require().RestartLevel(); }

protected:
    // Shows the screen with a record that says whether it was won: the rewards after a win, else the
    // defeat.
    void ShowOutcome(const T& record) {
        MenuBase::Show();
        data = record;
        if (data.win) {
            StartWinScreens();
        } else {
            StartLoseScreens();
        }
    }
    // A win record halves the game's pace for one second of game time before the screen shows; any
    // other record shows at once.
    void ShowRecord(const T& record) {
        if (record.win) {
            this->StartRoutine(SlowThenShow(record));
        } else {
            Show(record);
        }
    }

private:
    engine::Routine SlowThenShow(T record) {
        engine::Time::SetTimeScale(engine::Time::TimeScale() * 0.5f);
        co_await engine::WaitForSeconds(1.0f);
        engine::Time::SetTimeScale(engine::Time::TimeScale() * 2.0f);
        Show(record);
    }
};
