#pragma once
#include <cstdint>
#include <string>

#include "match/levels/LevelManagerInfo.h"
#include "match/managers/GameManagerStoryCompletionData.h"
#include "match/managers/GameManagerWithCompletionData.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class CharacterCreatorInfo;
class ObjectivesManagerInstance;
namespace Cinematics {
class CinematicControllerBase;
}

// The match manager of story levels (the levels of the registry's chapters): an optional cut scene,
// the countdown, the fight, then the level's completion, which tries the level's objectives and raises
// the result record. A completion does not mark the match completed, so pause, resume and cancel still
// act after it. The story set-up takes the open level; without one the scene belongs to no story level
// and completing does nothing. The set-up runs at the end of loading and again when the start menu
// starts the level; only the first binds the HUD and the level's listeners, so nothing is bound twice.
class GameManagerStory : public GameManagerWithCompletionData<GameManagerStoryCompletionData> {
public:
    using CompletionData = GameManagerStoryCompletionData;
    // The newest story manager that was the match's manager when made.
    static GameManagerStory* InstanceStory() { return instanceStory_.Get(); }

    engine::Ref<ObjectivesManagerInstance> objectivesManager;
    engine::AssetRef<CharacterCreatorInfo> playerTemplate;  // carried; nothing reads it
    LevelManagerInfo* LevelManager = nullptr;
    LevelManagerInfo::LevelPtr CurrentLevel;
    // The level's cut scene, played before the start when there is one.
    engine::Ref<Cinematics::CinematicControllerBase> cinematics;
    engine::Event<float> OnCountdownStart;  // the countdown's seconds
    const engine::Wait countdownYield = engine::WaitForSeconds(1.5f);
    // The text id of what stopped the level's set-up; empty while nothing did.
    std::string setupFailureMessage;

    void OnCreated() override;
    void SetupGame() override;
    using GameManagerWithCompletionData::Complete;
    void Complete(const CompletionData& record, bool win) override;
    // A story level restarts through the registry, not through its manager.
    void RestartGame() override {}

    // Hides the HUD, plays the cut scene when there is one, then sets up and starts as asked.
    void PlayCinematic(bool setup, bool start);
    void SetCinematicController(Cinematics::CinematicControllerBase& controller);
    virtual void AfterCountDown();
    virtual engine::Routine CountDown();
    // Tries the objectives, completes the level in the registry and raises the record.
    virtual void CompleteLevel(bool win);

protected:
    // Whether the match's characters stand; the start waits for them (they may arrive frames after the
    // set-up began).
    virtual bool CharactersReady() const { return true; }
    // The set-ups run so far (the story set-up counts itself).
    int32_t SetupCount() const { return setupCount_; }
    // The HUD's object, shown or hidden around the cut scene.
    static void SetHudActive(bool active);

private:
    void AfterCinematic(bool setup, bool start);
    void StartWhenReady();
    int32_t setupCount_ = 0;
    static inline engine::Ref<GameManagerStory> instanceStory_;
};

// A kind of story manager with a static Instance of its own: the newest of the kind, set whenever a
// match manager exists.
template <class T>
class GameManagerStoryKind : public GameManagerStory {
public:
    static T* Instance() { return instance_.Get(); }
    void OnCreated() override {
        GameManagerStory::OnCreated();
        if (InstanceBase()) instance_ = static_cast<T*>(this);
    }

private:
    static inline engine::Ref<T> instance_;
};
