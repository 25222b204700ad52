/*
 * Shows a plain survival result screen one second after each completion record, and raises an
 * error for the reward steps it doesn't support.
 */
#include "match/results/FinishGameSurvival.h"

#include <stdexcept>

namespace {

// Being noreturn, it lets GetArgs end without a return statement.
[[noreturn]] void NotWritten(const char* what) {
    throw std::logic_error(std::string("FinishGameSurvival::") + what + " is not implemented");
}

}  // namespace

void FinishGameSurvival::OnCreated() {
    MenuBase::OnCreated();
    GameManagerSurvival* manager = GameManagerSurvival::Instance();
    if (!manager) return;
    engine::Ref<FinishGameSurvival> self(this);
    manager->OnCompleteData.Subscribe(*this, [self](const GameManagerSurvival::CompletionData& record) {
        if (self) self->StartRoutine(self->ShowLater(record));
    });
}

// The record is taken by value, so the routine's copy outlives the event that passed a reference.
engine::Routine FinishGameSurvival::ShowLater(GameManagerSurvival::CompletionData record) {
    co_await engine::WaitForSeconds(1.0f);
    Show(record);
}

// The record's contents don't affect this screen; the base call just opens it.
void FinishGameSurvival::Show(const GameManagerSurvival::CompletionData&) {
    MenuBase::Show();
}

void FinishGameSurvival::PrepareWinScreens() {
    NotWritten("PrepareWinScreens");
}
std::shared_ptr<const UnlockableScreenUIBase::Args> FinishGameSurvival::GetArgs(UnlockableScreenUIBase&) {
    NotWritten("GetArgs");
}
void FinishGameSurvival::ExecuteCancel() {
    NotWritten("ExecuteCancel");
}
void FinishGameSurvival::ExecuteLose() {
    NotWritten("ExecuteLose");
}
void FinishGameSurvival::ExecuteWin() {
    NotWritten("ExecuteWin");
}
void FinishGameSurvival::StartLoseScreens() {
    NotWritten("StartLoseScreens");
}
