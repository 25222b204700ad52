/*
 * Keeps a match's state in two flags, IsPlaying and _alreadyCompleted, and announces its turns
 * through events. After completion or cancelling, ResumeGame, PauseGame and CancelGame change
 * nothing.
 */
#include "match/GameManagerBase.h"

#include "app/SingleInstance.h"

void GameManagerBase::OnCreated() {
    ClaimSingleInstance(instance_, *this);
}

// No tutorial runner in a match yet: the match starts at once.
void GameManagerBase::StartGame() {
    StartWithoutTutorials();
}

void GameManagerBase::StartWithoutTutorials() {
    IsPlaying = true;
    OnGameStart.Invoke();
}

void GameManagerBase::ResumeGame() {
    if (!_alreadyCompleted) IsPlaying = true;
}

void GameManagerBase::PauseGame() {
    if (!_alreadyCompleted) IsPlaying = false;
}

void GameManagerBase::CancelGame() {
    if (_alreadyCompleted) return;
    OnCancelGame.Invoke();
    _alreadyCompleted = true;
}

void GameManagerBase::Complete(bool win) {
    // Set before the listeners run, so one that calls ResumeGame or CancelGame has no effect.
    _alreadyCompleted = true;
    OnComplete.Invoke(win);
}
