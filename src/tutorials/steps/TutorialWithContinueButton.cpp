/*
 * Makes the button complete the step, binding it anew on each start.
 */
#include "tutorials/steps/TutorialWithContinueButton.h"

#include "platform/ui/Button.h"

namespace Utilities::Tutorial {

void TutorialWithContinueButton::StartTutorial() {
    TutorialUIBase::StartTutorial();
    if (!btn) return;
    // Without this, every restart would add another completion to the same press.
    btn->onClick.RemoveAllListeners();
    engine::Ref<TutorialWithContinueButton> self(this);
    btn->onClick.AddListener([self] {
        if (self) self->Complete();
    });
}

}  // namespace Utilities::Tutorial
