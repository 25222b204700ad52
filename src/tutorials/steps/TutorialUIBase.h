#pragma once
#include "platform/core/Ref.h"
#include "tutorials/TutorialBase.h"

class UIAnimator;

namespace Utilities::Tutorial {

// A step with an on-screen hint, shown while the step runs. A step that waits on the game's events
// listens to them from its start until its completion or its removal, and again when its completion
// could not be saved.
class TutorialUIBase : public TutorialBase {
public:
    engine::Ref<UIAnimator> anim;

    // Listens, shows the hint, then raises OnStart.
    void StartTutorial() override;
    // Hides the hint, then records the completion.
    void Complete() override;
    void OnRemoved() override { StopListening(); }

protected:
    virtual void Listen() {}
    virtual void StopListening() {}
    // What the step waited for happened: it stops listening first, as a local store reports a failed
    // completion before Complete returns.
    void CompleteFromEvent();
    // The hint comes back and the step listens again.
    void OnCompletionFailed() override;
};

}  // namespace Utilities::Tutorial
