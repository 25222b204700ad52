/*
 * Connects a tutorial step to the features store: it asks whether its id was completed and records
 * the completion. Callbacks hold a Ref to the step, since it may be gone when the store answers.
 */
#include "tutorials/TutorialBase.h"

#include <utility>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "tutorials/FeaturesManager.h"

namespace Utilities::Tutorial {

void TutorialBase::OnCreated() {
    engine::Ref<TutorialBase> self(this);
    // The answer's value is ignored: a failed read also arrives here, as false, and makes the step
    // ready.
    IsCompletedCallback([self](bool) {
        if (self) self->IsReady = true;
    });
}

void TutorialBase::StartTutorial() {
    OnStart.Invoke();
}

void TutorialBase::IsCompletedCallback(std::function<void(bool)> callback) {
    FeaturesManager::Instance().Saver().IsTutorialCompleted(id, callback, [callback] {
        if (callback) callback(false);
    });
}

void TutorialBase::Complete() {
    engine::Ref<TutorialBase> self(this);
    FeaturesManager::Instance().Saver().CompleteTutorial(
        id,
        [self] {
            if (!self) return;
            self->OnComplete.Invoke();
            // Tested again because a listener of OnComplete may have removed the step.
            if (!self) return;
            // Emptied before the call, so an action set while this one runs is kept.
            std::function<void()> action = std::exchange(self->OnShotCompletionEvent, nullptr);
            if (action) action();
        },
        [self] {
            if (!self) return;
            engine::Log::Warning(
                fmt::format("The tutorial step '{}' could not be recorded as completed", self->id));
            self->OnCompletionFailed();
        });
}

void TutorialBase::SetOneShotCompletionEvent(std::function<void()> action) {
    OnShotCompletionEvent = std::move(action);
}

bool TutorialBase::IsCompleted() const {
    return FeaturesManager::Instance().Saver().Tutorials().contains(id);
}

}  // namespace Utilities::Tutorial
