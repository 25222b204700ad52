/*
 * Runs the pause menu: OnCreated wires the buttons, the menu animator and the match manager's
 * events, and Show and Hide then pause and resume the fight. Freezing time is left to the
 * animator's events, so the show animation can play out before the time scale drops to 0.
 * Completion and cancellation both end in Finish, which sets alreadyCompleted and so blocks Show
 * and ResumeGame from then on. The handlers hold a Ref to the menu and test it before use, since
 * the menu may be gone when they run.
 */
#include "match/pause/PauseMenu.h"

#include <optional>

#include "match/managers/GameManagerBase.h"
#include "platform/core/Time.h"
#include "ui/InputHelper.h"
#include "ui/InputManager.h"

std::string PauseMenu::FocusGroup() const {
    return InputHelper::PauseFocus();
}

void PauseMenu::OnCreated() {
    // Read before anything here can freeze time; a later read could pick up 0, and restoring that
    // would leave the game stopped.
    originalTimeScale = engine::Time::TimeScale();
    MenuBase::OnCreated();
    engine::Ref<PauseMenu> self(this);
    auto wire = [self](const engine::Ref<engine::Button>& button, void (PauseMenu::*action)()) {
        if (!button) return;
        button->onClick.AddListener([self, action] {
            if (self) (self.Get()->*action)();
        });
    };
    wire(continueButton, &PauseMenu::Hide);
    wire(overlayButton, &PauseMenu::Hide);
    wire(cancelButton, &PauseMenu::Cancel);
    wire(pauseButton, &PauseMenu::Show);
    if (animator) {
        animator->OnAnimationFinish.Subscribe(*this, [self](bool shown) {
            // A match that ended during the show animation must not be frozen when the animation
            // finishes.
            if (!self || !shown || self->alreadyCompleted) return;
            self->timeFrozen_ = true;
            engine::Time::SetTimeScale(0.0f);
        });
        animator->OnStartAnimation.Subscribe(*this, [self](bool shown) {
            if (!self || shown) return;
            self->timeFrozen_ = false;
            engine::Time::SetTimeScale(self->originalTimeScale);
        });
    }
    manager_ = GameManagerBase::InstanceBase();
    if (GameManagerBase* manager = manager_.Get()) {
        onComplete_ = manager->OnComplete.Subscribe(*this, [self](bool) {
            if (!self) return;
            if (GameManagerBase* m = self->manager_.Get()) m->OnComplete.Unsubscribe(self->onComplete_);
            self->Finish();
        });
        onCancel_ = manager->OnCancelGame.Subscribe(*this, [self] {
            if (!self) return;
            if (GameManagerBase* m = self->manager_.Get()) m->OnCancelGame.Unsubscribe(self->onCancel_);
            self->Finish();
        });
        onFightStart_ = manager->OnFightStart.Subscribe(*this, [self] {
            if (!self) return;
            if (UIAnimator* button = self->pauseButtonAnimation.Get()) button->Show();
            if (GameManagerBase* m = self->manager_.Get()) m->OnFightStart.Unsubscribe(self->onFightStart_);
        });
    }
    if (pauseButtonAnimation) pauseButtonAnimation->ForceSkipAnimation(false);
}

void PauseMenu::Finish() {
    // Set before Hide, which would otherwise resume a match that is over.
    alreadyCompleted = true;
    Hide();
    // Hide has just shown the button again, so hiding it has to come second.
    if (pauseButtonAnimation) pauseButtonAnimation->Hide();
}

void PauseMenu::Show() {
    GameManagerBase* manager = manager_.Get();
    if (alreadyCompleted || !manager || !manager->IsPlaying) return;
    InputManager::Select(this);
    manager->PauseGame();
    MenuBase::Show();
    if (pauseButtonAnimation) pauseButtonAnimation->Hide();
}

void PauseMenu::Hide() {
    InputManager::Select(std::optional<std::string>(InputHelper::GameFocus()));
    GameManagerBase* manager = manager_.Get();
    if (!alreadyCompleted && manager) manager->ResumeGame();
    MenuBase::Hide();
    if (pauseButtonAnimation) pauseButtonAnimation->Show();
}

void PauseMenu::Cancel() {
    // Restored first, so that the cancel's handlers do not start at a time scale of 0.
    engine::Time::SetTimeScale(originalTimeScale);
    if (GameManagerBase* manager = manager_.Get()) manager->CancelGame();
}

// Its animator may be gone before it, so the menu remembers itself that it froze time.
void PauseMenu::OnRemoved() {
    if (timeFrozen_ || (animator && animator->Showing())) engine::Time::SetTimeScale(originalTimeScale);
}
