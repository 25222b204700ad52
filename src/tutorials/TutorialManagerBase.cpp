#include "tutorials/TutorialManagerBase.h"

#include <set>

#include "platform/core/Engine.h"
#include "ui/UIAnimator.h"

namespace Utilities::Tutorial {

const std::map<std::string, engine::Ref<TutorialBase>>& TutorialManagerBase::TutorialsDB() {
    if (!dbBuilt_) {
        for (const engine::Ref<TutorialBase>& step : tutorialsList) {
            if (step) m_tutorials.emplace(step->id, step);
        }
        dbBuilt_ = true;
    }
    return m_tutorials;
}

void TutorialManagerBase::StartTutorial(const std::string& id) {
    if (CurrentTutorial) return;
    const auto& steps = TutorialsDB();
    auto found = steps.find(id);
    if (found == steps.end() || !found->second) return;
    TutorialBase& step = *found->second;
    CurrentTutorial = &step;
    step.StartTutorial();
    // Set after the start, so a step completes only later, in answer to the player.
    engine::Ref<TutorialManagerBase> self(this);
    step.SetOneShotCompletionEvent([self] {
        if (self) self->HandleTutorialCompletion();
    });
    if (anim) anim->Show();
}

void TutorialManagerBase::HandleTutorialCompletion() {
    if (anim) anim->Hide();
    engine::Ref<TutorialBase> completed = CurrentTutorial;
    CurrentTutorial = nullptr;
    TutorialBase* next = completed ? FindNextTutorial(*completed) : nullptr;
    if (next) {
        // A linked step that is not one of the runner's ends the sequence without a word.
        StartTutorial(next->id);
    } else {
        OnFinalize.Invoke(true);
    }
}

TutorialBase* TutorialManagerBase::FindNextTutorial(TutorialBase& step) {
    // A chain that loops back over completed steps ends where it started again.
    std::set<const TutorialBase*> seen{&step};
    for (TutorialBase* next = step.nextTutorial.Get(); next && seen.insert(next).second;
         next = next->nextTutorial.Get()) {
        if (!next->IsCompleted()) return next;
    }
    return nullptr;
}

void TutorialManagerBase::StartSequence(TutorialBase* initial, const std::function<void(bool)>& hasTutorials,
                                        const std::function<void(bool)>& onFinalize) {
    if (hasTutorials) hasTutorials(initial != nullptr);
    if (onFinalize) OnFinalize.Subscribe(onFinalize);
    if (initial) {
        StartTutorial(initial->id);
        return;
    }
    OnFinalize.Invoke(false);
    engine::Engine::Destroy(Owner());
}

TutorialBase* TutorialManagerBase::UnlessCompleted(const engine::Ref<TutorialBase>& step) {
    return step && !step->IsCompleted() ? step.Get() : nullptr;
}

}  // namespace Utilities::Tutorial
