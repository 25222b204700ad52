#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class EnvironmentManager;
class PlayerController;
namespace Utilities::Tutorial {
class TutorialManagerBase;
}

// The manager of one match: set-up, start with or without tutorials, fight, pause, completion or
// cancel, and the moments it announces. The first manager created takes InstanceBase; a later one,
// while the first is alive, removes itself. The fight runs (input, brains and damage act) while
// IsPlaying is set. A match ends once: completion and cancel mark it completed before their listeners
// run, and whatever ends it, the time scale it started with is back when it is cancelled or removed.
class GameManagerBase : public engine::Component {
public:
    // The manager of the running match, or none.
    static GameManagerBase* InstanceBase() { return instance_.Get(); }

    engine::Ref<PlayerController> Player;
    bool IsPlaying = false;
    engine::Event<> OnGameStart;
    engine::Event<> OnGameSetup;
    engine::Event<> OnFightStart;
    // The player's character took lethal damage; a listener offers a revive and answers.
    engine::Event<std::function<void(bool)>> OnTryToRevive;
    engine::Event<bool> OnComplete;  // true when the player won
    engine::Event<> OnCancelGame;
    engine::Ref<Utilities::Tutorial::TutorialManagerBase> m_tutorial;
    engine::Ref<EnvironmentManager> m_environment;

    bool AlreadyCompleted() const { return _alreadyCompleted; }
    // The global time scale when the manager was created: the one the match plays at.
    float NormalTimeScale() const { return normalTimeScale_; }

    void OnCreated() override;
    void OnRemoved() override;
    // Sets up the HUD; a subclass spawns its characters and raises OnGameSetup.
    virtual void SetupGame();
    // Asks the tutorial runner (when there is one) and starts accordingly.
    virtual void StartGame();
    virtual void StartWithoutTutorials();
    virtual void StartBeforeTutorials() { StartWithoutTutorials(); }
    virtual void StartAfterTutorials() {}
    virtual void ResumeGame();
    virtual void PauseGame();
    virtual void StopGame() { IsPlaying = false; }
    // Once, and never after a completion: marks the match completed and restores its time scale, then
    // raises OnCancelGame.
    virtual void CancelGame();
    virtual void RestartGame() = 0;
    // Once per match (a second death, or one after a cancel, is ignored): marks the match completed,
    // then raises OnComplete.
    virtual void Complete(bool win);

protected:
    // True when this call ended the match (it was not ended already).
    bool MarkCompleted();
    bool _alreadyCompleted = false;

private:
    static inline engine::Ref<GameManagerBase> instance_;
    float normalTimeScale_ = 1.0f;
};
