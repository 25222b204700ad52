/*
 * Runs a story fight against the clock. AfterCountDown, reached through the countdown or straight
 * after the tutorials, stamps StartTime, and Tick measures game time from it until targetTime is
 * spent, then decides the level by CurrentCount. StopGame comes before CompleteLevel because
 * clearing IsPlaying keeps later ticks from completing the level again.
 */
#include "match/managers/GameManagerXMinionsOnTime.h"

#include "combat/DetectPlatformManagerShots.h"
#include "combat/PlatformManager.h"
#include "combat/PlayerController.h"
#include "match/spawning/CharacterSpawner.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

void GameManagerXMinionsOnTime::SetupGame() {
    GameManagerStory::SetupGame();
    // The count already includes this set-up, so it is 1 the first time; later ones stop here and
    // do not subscribe to the death twice.
    if (SetupCount() > 1) return;
    if (PlayerController* player = Player.Get()) {
        player->OnDeath.Subscribe(*this, [this] {
            StopGame();
            CompleteLevel(false);
        });
        PlatformManager* stack =
            !EnemySpawners.empty() && EnemySpawners.front() ? EnemySpawners.front()->platform.Get() : nullptr;
        auto* shots = stack ? stack->Module<DetectPlatformManagerShots>(PlatformManagerModulesId::DetectShots)
                            : nullptr;
        if (shots && player->Weapon()) shots->AddWeapon(*player->Weapon());
    }
    CreateEnemy();
    OnGameSetup.Invoke();
}

PlayerController* GameManagerXMinionsOnTime::CreateEnemy() {
    if (!EnemySpawners.empty()) engine::Random::Range(0, static_cast<int>(EnemySpawners.size()));
    return nullptr;
}

void GameManagerXMinionsOnTime::SetEnemyActive(bool active) {
    if (CurrentEnemy) CurrentEnemy->Owner().SetActive(active);
}

void GameManagerXMinionsOnTime::StartWithoutTutorials() {
    GameManagerStory::StartWithoutTutorials();
    IsPlaying = false;
    StartRoutine(CountDown());
}

void GameManagerXMinionsOnTime::StartBeforeTutorials() {
    GameManagerStory::StartWithoutTutorials();
    SetEnemyActive(false);
}

void GameManagerXMinionsOnTime::StartAfterTutorials() {
    AfterCountDown();
    SetEnemyActive(true);
}

void GameManagerXMinionsOnTime::AfterCountDown() {
    IsPlaying = true;
    OnFightStart.Invoke();
    StartTime = engine::Time::ScaledTime();
    OnStartTime.Invoke(StartTime, targetTime);
}

// StartTime stays as it is, so the clock runs on across fights instead of starting over.
void GameManagerXMinionsOnTime::StartNextFight() {
    IsPlaying = false;
    CreateEnemy();
    IsPlaying = true;
}

void GameManagerXMinionsOnTime::Tick() {
    if (!IsPlaying || engine::Time::FrameCount() % 10 != 0) return;
    // With StartTime 12 and targetTime 30 the time is up at 42; the frame test above can delay
    // noticing it by up to nine frames.
    if (engine::Time::ScaledTime() - StartTime < targetTime) return;
    StopGame();
    CompleteLevel(CurrentCount >= targetCount);
}
