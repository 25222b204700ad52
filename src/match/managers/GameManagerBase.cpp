/*
 * Runs the life of a match through two flags: IsPlaying, which start, pause and resume switch, and
 * _alreadyCompleted, which goes from false to true once and then blocks pause, resume, completion
 * and cancel. The time scale is recorded at creation and put back on cancel or removal.
 */
#include "match/managers/GameManagerBase.h"

#include <optional>

#include "app/SingleInstance.h"
#include "match/hud/HUDManager.h"
#include "platform/core/Time.h"
#include "tutorials/TutorialManagerBase.h"
#include "ui/InputHelper.h"
#include "ui/InputManager.h"

void GameManagerBase::OnCreated() {
    normalTimeScale_ = engine::Time::TimeScale();
    ClaimSingleInstance(instance_, *this);
}

// A match removed while paused or under a slowed moment leaves the game at its normal pace.
void GameManagerBase::OnRemoved() {
    if (ReleaseSingleInstance(instance_, *this)) engine::Time::SetTimeScale(normalTimeScale_);
}

void GameManagerBase::SetupGame() {
    if (HUDManager* hud = HUDManager::InstanceBase()) hud->Setup();
}

void GameManagerBase::StartGame() {
    Utilities::Tutorial::TutorialManagerBase* tutorial = m_tutorial.Get();
    if (!tutorial) {
        StartWithoutTutorials();
        return;
    }
    // The callbacks may run after the manager is gone, so they hold a reference they can test, not
    // a bare this.
    engine::Ref<GameManagerBase> self(this);
    tutorial->StartTutorialsSequence(
        [self](bool hasTutorials) {
            if (self && hasTutorials) self->StartBeforeTutorials();
        },
        [self](bool finished) {
            if (!self) return;
            if (finished) {
                // With tutorials, StartBeforeTutorials has already started the match, so the base
                // version does nothing here.
                self->StartAfterTutorials();
            } else {
                self->StartWithoutTutorials();
            }
        });
}

void GameManagerBase::StartWithoutTutorials() {
    InputManager::Select(std::optional<std::string>(InputHelper::GameFocus()));
    // Set before the event, so OnGameStart listeners find the match running.
    IsPlaying = true;
    OnGameStart.Invoke();
}

void GameManagerBase::ResumeGame() {
    if (!_alreadyCompleted) IsPlaying = true;
}

void GameManagerBase::PauseGame() {
    if (!_alreadyCompleted) IsPlaying = false;
}

bool GameManagerBase::MarkCompleted() {
    // Complete(true) followed by Complete(false) raises OnComplete once, with true.
    if (_alreadyCompleted) return false;
    _alreadyCompleted = true;
    return true;
}

void GameManagerBase::CancelGame() {
    if (!MarkCompleted()) return;
    engine::Time::SetTimeScale(normalTimeScale_);
    OnCancelGame.Invoke();
}

void GameManagerBase::Complete(bool win) {
    if (!MarkCompleted()) return;
    OnComplete.Invoke(win);
}
