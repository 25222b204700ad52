#include "match/managers/GameManagerWithTutorial.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include "combat/PlayerController.h"
#include "platform/core/PreferenceStore.h"
#include "tutorials/TutorialBase.h"
#include "tutorials/TutorialManagerBase.h"
#include "tutorials/runners/TutorialGameplayManager.h"
#include "ui/InputHelper.h"
#include "ui/InputManager.h"

void GameManagerWithTutorial::Load(const std::function<void(TutorialDone)>& onDone,
                                   const std::function<void()>&) {
    if (onDone) onDone(TutorialDone{engine::PreferenceStore::GetInt(tutorialName, 0) == 1});
}

void GameManagerWithTutorial::Save(const TutorialDone& record, const std::function<void()>& onDone,
                                   const std::function<void()>&) {
    engine::PreferenceStore::SetInt(tutorialName, record.isDone ? 1 : 0);
    if (onDone) onDone();
}

void GameManagerWithTutorial::DeleteSave(const std::function<void()>&, const std::function<void()>&) {
    throw std::logic_error("The tutorial flag cannot be deleted");
}

void GameManagerWithTutorial::Refresh(const std::function<void()>&, const std::function<void()>&) {
    throw std::logic_error("The tutorial flag cannot be refreshed");
}

void GameManagerWithTutorial::StartGame() {
    Load(
        [this](TutorialDone done) {
            if (done.isDone) {
                GameManagerBoss::StartGame();
            } else {
                StartTutorial();
            }
        },
        {});
}

// The runner must have at least one step: the fight starts when its last one completes, or when the
// runner's sequence ends without it (the last step was learnt earlier, on another device of the same
// player, whose preferences do not carry the flag), so a level never waits on a step that will not come.
void GameManagerWithTutorial::StartTutorial() {
    InputManager::Select(std::optional<std::string>(InputHelper::GameFocus()));
    IsPlaying = true;
    SetBossesOff(true);
    // Without its own runner the level teaches with the match's.
    Utilities::Tutorial::TutorialManagerBase* runner = tutorials ? tutorials.Get() : m_tutorial.Get();
    if (runner) {
        Utilities::Tutorial::TutorialBase* last =
            runner->tutorialsList.empty() ? nullptr : runner->tutorialsList.back().Get();
        // No shooting at the switched-off boss before the shooting step.
        auto* steps = dynamic_cast<Utilities::Tutorial::TutorialGameplayManager*>(runner);
        if (steps && steps->m_shootTutorial && !steps->m_shootTutorial->IsCompleted())
            steps->HoldFireUntilTheShootingStep();
        auto fought = std::make_shared<bool>(false);
        auto fight = [this, fought] {
            if (*fought) return;
            *fought = true;
            Save(TutorialDone{true}, {}, {});
            SetBossesOff(false);
            OnFightStart.Invoke();
        };
        if (last) last->OnComplete.Subscribe(*this, fight);
        runner->OnFinalize.Subscribe(*this, [fight](bool) { fight(); });
        runner->StartTutorial("move");
    }
    OnGameStart.Invoke();
}
