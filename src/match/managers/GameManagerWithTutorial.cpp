#include "match/managers/GameManagerWithTutorial.h"

#include <optional>
#include <stdexcept>

#include "combat/PlayerController.h"
#include "platform/core/PreferenceStore.h"
#include "tutorials/TutorialBase.h"
#include "tutorials/TutorialManagerBase.h"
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

// The runner must have at least one step: the fight starts when its last one completes.
void GameManagerWithTutorial::StartTutorial() {
    InputManager::Select(std::optional<std::string>(InputHelper::GameFocus()));
    IsPlaying = true;
    SetCharacterActive(CurrentEnemy, false);
    // Without its own runner the level teaches with the match's.
    Utilities::Tutorial::TutorialManagerBase* runner = tutorials ? tutorials.Get() : m_tutorial.Get();
    if (runner) {
        runner->StartTutorial("move");
        if (!runner->tutorialsList.empty() && runner->tutorialsList.back()) {
            runner->tutorialsList.back()->OnComplete.Subscribe(*this, [this] {
                Save(TutorialDone{true}, {}, {});
                SetCharacterActive(CurrentEnemy, true);
                OnFightStart.Invoke();
            });
        }
    }
    OnGameStart.Invoke();
}
