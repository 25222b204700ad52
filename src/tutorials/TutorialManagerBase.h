#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Utilities::Tutorial {

// A tutorial runner: starts a sequence of steps and reports its end. A match asks its runner before the
// fight; a runner without steps answers at once that there are none.
class TutorialManagerBase : public engine::Component {
public:
    engine::Event<bool> OnFinalize;

    // hasTutorials is told at once whether there is a first step; onFinalize joins OnFinalize and is
    // told true when the last step completes, or false at once when there is no step.
    virtual void StartTutorialsSequence(std::function<void(bool)> hasTutorials,
                                        std::function<void(bool)> onFinalize) = 0;
};

// The runner of a match without tutorial steps (the steps come with the tutorial framework).
class DefaultTutorialManager : public TutorialManagerBase {
public:
    void StartTutorialsSequence(std::function<void(bool)> hasTutorials,
                                std::function<void(bool)> onFinalize) override {
        if (hasTutorials) hasTutorials(false);
        if (onFinalize) onFinalize(false);
    }
};

}  // namespace Utilities::Tutorial
