#pragma once
#include <functional>
#include <string>

#include "match/managers/GameManagerBoss.h"

namespace Utilities::Tutorial {
class TutorialManagerBase;
}

// A boss duel that first teaches the basic moves, once: until the flag under `tutorialName` is 1 in the
// preferences, the start runs the "move" step of its tutorials with the boss switched off and no
// countdown, and the fight starts when the last step completes; from then on it starts like the plain
// boss duel. The flag is kept as a store of TutorialDone records.
class GameManagerWithTutorial : public GameManagerBoss {
public:
    struct TutorialDone {
        bool isDone = false;
    };

    std::string tutorialName = "tutorial_basics";
    engine::Ref<Utilities::Tutorial::TutorialManagerBase> tutorials;

    void StartGame() override;
    void StopGame() override { IsPlaying = false; }
    void Tick() override {}

    void Load(const std::function<void(TutorialDone)>& onDone, const std::function<void()>& onError);
    void Save(const TutorialDone& record, const std::function<void()>& onDone,
              const std::function<void()>& onError);
    // The flag cannot be deleted or refreshed: both fail.
    void DeleteSave(const std::function<void()>& onDone, const std::function<void()>& onError);
    void Refresh(const std::function<void()>& onDone, const std::function<void()>& onError);

private:
    void StartTutorial();
};
