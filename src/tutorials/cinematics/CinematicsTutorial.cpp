/*
 * Runs a tutorial step around a cut scene. The first tick asks for the completion state, whose
 * arrival leads to TryToSetup, which either destroys the object or subscribes its events.
 * StartTutorial then plays the cut scene, whose finish callback completes the step.
 */
#include "tutorials/cinematics/CinematicsTutorial.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "tutorials/cinematics/CinematicsTutorialMode.h"

namespace Utilities::Tutorial {

void CinematicsTutorial::OnFirstTick() {
    engine::Ref<CinematicsTutorial> self(this);
    IsCompletedCallback([self](bool) {
        if (self) self->TryToSetup();
    });
}

void CinematicsTutorial::TryToSetup() {
    if (IsCompleted()) {
        engine::Engine::Destroy(Owner());
        return;
    }
    Setup();
}

void CinematicsTutorial::Setup() {
    // Records that there is something to undo: a step destroyed as already completed was not
    // subscribed, and OnRemoved must not unsubscribe it.
    hasEvents = true;
    SubscribeToEvents();
    if (!continueBtn) return;
    engine::Ref<CinematicsTutorial> self(this);
    continueBtn->onClick.AddListener([self] {
        if (self && self->cinematics) self->cinematics->SkipDialogue();
    });
}

void CinematicsTutorial::OnRemoved() {
    if (hasEvents) UnsubscribeFromEvents();
}

void CinematicsTutorial::StartTutorial() {
    TutorialBase::StartTutorial();
    if (!cinematics) return;
    engine::Ref<CinematicsTutorial> self(this);
    cinematics->Play([self] {
        // completeOnFinish is read when the cut scene ends, so it can still be changed during
        // play.
        if (self && self->completeOnFinish) self->Complete();
    });
}

}  // namespace Utilities::Tutorial
