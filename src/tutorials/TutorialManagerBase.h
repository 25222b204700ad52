#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "tutorials/TutorialBase.h"

class UIAnimator;

namespace Utilities::Tutorial {

// A tutorial runner: starts the first step not completed yet, follows each step's nextTutorial to the
// next one not completed, and reports the end of the sequence. One step runs at a time. A match asks
// its runner before the fight; a runner without a first step answers at once that there is none.
class TutorialManagerBase : public engine::Component {
public:
    engine::Ref<UIAnimator> anim;
    engine::Ref<TutorialBase> CurrentTutorial;
    std::vector<engine::Ref<TutorialBase>> tutorialsList;
    // True when the last step completed; false at once when there was no step to run.
    engine::Event<bool> OnFinalize;

    // hasTutorials is told at once whether there is a first step; onFinalize joins OnFinalize. Without
    // a first step the runner removes its object.
    virtual void StartTutorialsSequence(std::function<void(bool)> hasTutorials,
                                        std::function<void(bool)> onFinalize) = 0;
    // The first step after `step` along its links that is not completed; none at the end of the chain.
    virtual TutorialBase* FindNextTutorial(TutorialBase& step);
    // Starts the step of that id, unless a step runs already or the runner has none of that id.
    virtual void StartTutorial(const std::string& id);
    // Continues after the running step completed: the next step, or the end of the sequence.
    virtual void HandleTutorialCompletion();

    // The steps of tutorialsList by id (the first of a repeated id counts), made on first use.
    const std::map<std::string, engine::Ref<TutorialBase>>& TutorialsDB();

protected:
    // The start every runner shares, from the first step it chose at its creation.
    void StartSequence(TutorialBase* initial, const std::function<void(bool)>& hasTutorials,
                       const std::function<void(bool)>& onFinalize);
    // `step` unless it was completed before.
    static TutorialBase* UnlessCompleted(const engine::Ref<TutorialBase>& step);

private:
    std::map<std::string, engine::Ref<TutorialBase>> m_tutorials;
    bool dbBuilt_ = false;
};

}  // namespace Utilities::Tutorial
