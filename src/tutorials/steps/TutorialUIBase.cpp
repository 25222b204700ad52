/*
 * Ties the hint and the event listening to the step's start, completion and failed save.
 */
#include "tutorials/steps/TutorialUIBase.h"

#include "ui/UIAnimator.h"

namespace Utilities::Tutorial {

void TutorialUIBase::StartTutorial() {
    // Listening comes first, so an event set off by an OnStart listener is not missed.
    Listen();
    if (anim) anim->Show();
    TutorialBase::StartTutorial();
}

void TutorialUIBase::Complete() {
    if (anim) anim->Hide();
    TutorialBase::Complete();
}

void TutorialUIBase::CompleteFromEvent() {
    StopListening();
    Complete();
}

void TutorialUIBase::OnCompletionFailed() {
    if (anim) anim->Show();
    Listen();
}

}  // namespace Utilities::Tutorial
