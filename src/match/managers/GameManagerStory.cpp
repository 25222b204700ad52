/*
 * Takes a story level from its cut scene to its result record. PlayCinematic hides the HUD and,
 * when the scene ends or at once without one, passes to AfterCinematic, which sets the match up
 * and starts it as asked; StartWhenReady holds the start back until the characters stand.
 * CountDown and AfterCountDown switch IsPlaying around the wait, and CompleteLevel builds the
 * record that Complete raises. Callbacks that may run later hold a Ref to the manager and test it
 * before use.
 */
#include "match/managers/GameManagerStory.h"

#include <memory>

#include "app/ComponentExtensions.h"
#include "app/scenes/GameValues.h"
#include "match/hud/HUDManager.h"
#include "match/objectives/ObjectivesManagerInstance.h"
#include "platform/core/Log.h"
#include "tutorials/cinematics/CinematicControllerBase.h"

void GameManagerStory::OnCreated() {
    GameManagerWithCompletionData::OnCreated();
    if (InstanceBase() == this) instanceStory_ = this;
}

void GameManagerStory::SetupGame() {
    // The counter rises on each call but the base set-up runs only from 0: a second call makes it
    // 2 and just looks up the open level again.
    if (setupCount_++ == 0) GameManagerWithCompletionData::SetupGame();
    LevelManager = LevelManagerInfo::Instance();
    CurrentLevel = LevelManager ? LevelManager->PlayingLevel() : nullptr;
    if (!CurrentLevel) engine::Log::Error("Scene doesnt belongs to any story level");
}

void GameManagerStory::SetHudActive(bool active) {
    if (HUDManager* hud = HUDManager::InstanceBase()) hud->Owner().SetActive(active);
}

void GameManagerStory::SetCinematicController(Cinematics::CinematicControllerBase& controller) {
    cinematics = &controller;
}

void GameManagerStory::PlayCinematic(bool setup, bool start) {
    SetHudActive(false);
    Cinematics::CinematicControllerBase* scene = cinematics.Get();
    if (!scene) {
        AfterCinematic(setup, start);
        return;
    }
    engine::Ref<GameManagerStory> self(this);
    scene->Play([self, setup, start] {
        if (self) self->AfterCinematic(setup, start);
    });
}

// With a cut scene the start waits half a second of game time, and the cut scene's object goes.
void GameManagerStory::AfterCinematic(bool setup, bool start) {
    if (setup) SetupGame();
    SetHudActive(true);
    Cinematics::CinematicControllerBase* scene = cinematics.Get();
    if (start) {
        if (scene) {
            engine::Ref<GameManagerStory> self(this);
            // The delay is hosted by this manager, not by the cut scene's object, which is
            // switched off below while the delay still runs.
            ComponentExtensions::ExecuteLater(
                *this,
                [self] {
                    if (self) self->StartWhenReady();
                },
                0.5f);
        } else {
            StartWhenReady();
        }
    }
    if (scene) scene->Owner().SetActive(false);
}

void GameManagerStory::StartWhenReady() {
    if (CharactersReady()) {
        StartGame();
        return;
    }
    engine::Ref<GameManagerStory> self(this);
    // The handler needs its own subscription to remove itself, and that exists only after
    // Subscribe returns, hence the shared slot. Removing it before the start keeps a later set-up
    // from starting the game again.
    auto once = std::make_shared<engine::Subscription>();
    *once = OnGameSetup.Subscribe(*this, [self, once] {
        if (!self) return;
        self->OnGameSetup.Unsubscribe(*once);
        self->StartGame();
    });
}

engine::Routine GameManagerStory::CountDown() {
    IsPlaying = false;
    // The seconds announced here must equal those of countdownYield, or listeners would count to a
    // different moment than the routine.
    OnCountdownStart.Invoke(1.5f);
    co_await countdownYield;
    AfterCountDown();
}

void GameManagerStory::AfterCountDown() {
    IsPlaying = true;
    OnFightStart.Invoke();
}

void GameManagerStory::CompleteLevel(bool win) {
    if (!CurrentLevel) return;
    CompletionData record;
    if (const auto& next = CurrentLevel->NextLevel()) record.nextLevel = next->id;
    // The objectives are tried before CompletedThisTime is copied, so that the record includes
    // those completed by this result.
    if (objectivesManager) objectivesManager->HandleLevelCompletion(win);
    record.completed = win;
    record.currentLevel = CurrentLevel->id;
    if (objectivesManager) record.newCompletedObjectives = objectivesManager->CompletedThisTime;
    Complete(record, win);
}

// The registry's completion answers only for the level it expects next; its answer raises the record.
void GameManagerStory::Complete(const CompletionData& record, bool win) {
    OnComplete.Invoke(win);
    // Only a win goes through the registry; a loss raises the record at once.
    if (CurrentLevel && win && LevelManager) {
        engine::Ref<GameManagerStory> self(this);
        LevelManager->CompleteLevel(CurrentLevel->id, [self, record](const LevelManagerInfo::LevelPtr&) {
            if (self) self->OnCompleteData.Invoke(record);
        });
        return;
    }
    OnCompleteData.Invoke(record);
}
