#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Utilities::Tutorial {

// One tutorial step: started by its runner, it waits for something the player does and is then
// completed, which records its id in the features store so that it is never shown again. Steps chain
// through nextTutorial; the runner follows the chain past steps completed earlier.
class TutorialBase : public engine::Component {
public:
    std::string id;
    std::vector<std::string> requiredTutorialsIds;  // designer notes; the framework does not read them
    Events::Event OnStart;
    Events::Event OnComplete;
    // Run once after the next completion, then dropped; the runner sets it to continue its sequence.
    std::function<void()> OnShotCompletionEvent;
    engine::Ref<TutorialBase> nextTutorial;
    // The step has heard from the store whether it was completed before.
    bool IsReady = false;

    // Asks the store once whether the step was completed; a subclass that replaces it calls it.
    void OnCreated() override;
    // Raises OnStart.
    virtual void StartTutorial();
    // Whether the store holds the step's id (a store that cannot be read answers false).
    virtual void IsCompletedCallback(std::function<void(bool)> callback);
    // Records the id; once saved, raises OnComplete and then runs the one-shot completion action.
    virtual void Complete();
    virtual void SetOneShotCompletionEvent(std::function<void()> action);
    // From the store's completed steps as loaded so far (none before its first load): no loading.
    bool IsCompleted() const;

protected:
    // The completion could not be saved: the step is still running. A step that stopped listening to
    // the player when it completed listens again here, so the player can try once more.
    virtual void OnCompletionFailed() {}
};

}  // namespace Utilities::Tutorial
