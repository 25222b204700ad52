#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

class EnvironmentManager;
class PlayerController;

// The manager of one match: its lifecycle and the moments it announces. The first manager created takes
// InstanceBase; a later one, while the first is alive, removes itself. The fight runs (input, brains and
// damage act) while IsPlaying is set.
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
    engine::Ref<EnvironmentManager> m_environment;

    bool AlreadyCompleted() const { return _alreadyCompleted; }

    void OnCreated() override;
    virtual void SetupGame() {}
    virtual void StartGame();
    virtual void StartWithoutTutorials();
    virtual void StartBeforeTutorials() { StartWithoutTutorials(); }
    virtual void StartAfterTutorials() {}
    virtual void ResumeGame();
    virtual void PauseGame();
    virtual void StopGame() { IsPlaying = false; }
    virtual void CancelGame();
    virtual void RestartGame() {}
    // Marks the match completed, then raises OnComplete.
    virtual void Complete(bool win);

protected:
    bool _alreadyCompleted = false;

private:
    static inline engine::Ref<GameManagerBase> instance_;
};
