/*
 * Runs a story level's boss duel as a chain of callbacks: the player's values, skin and weapon are
 * loaded one after another, the player spawns, its arrival asks for the boss, and the boss's
 * arrival announces the finished set-up. The order matters because the boss's arrival needs the
 * player that arrived before it. A set-up error goes to FailSetup, which cancels the match, while
 * either character's death goes to FinishLevel, which accepts the first result and ignores later
 * ones. The tutorial entry points share one flag with the boss's arrival, so switching the boss
 * off works whether or not it already stands.
 */
#include "match/managers/GameManagerBoss.h"

#include <fmt/format.h>

#include "app/ComponentExtensions.h"
#include "combat/PlayerController.h"
#include "match/managers/MatchCharacters.h"
#include "match/managers/MatchSpawning.h"
#include "match/spawning/CharacterCreatorInfo.h"
#include "match/spawning/CharacterSpawner.h"
#include "platform/core/Log.h"

void GameManagerBoss::SetCharacterActive(const engine::Ref<PlayerController>& character, bool active) {
    if (character) character->SetEnabled(active);
}

void GameManagerBoss::SetupGame() {
    // The count is read before the base set-up runs, so it tells whether an earlier set-up took
    // place; a repeated set-up spawns no second player.
    const bool first = SetupCount() == 0;
    GameManagerStory::SetupGame();
    if (first && CurrentLevel) SpawnPlayer();
}

// The first failure wins: once a message is kept, later errors from the same chain neither log,
// replace it nor cancel again. The message is stored before CancelGame, so whatever reacts to the
// cancel can already read it.
void GameManagerBoss::FailSetup(const std::string& messageId, const std::string& what) {
    if (!setupFailureMessage.empty()) return;
    engine::Log::Error(fmt::format("The story level could not be set up: {}", what));
    setupFailureMessage = messageId;
    CancelGame();
}

void GameManagerBoss::SpawnPlayer() {
    if (!PlayerSpawner || !EnemySpawner) {
        FailSetup("match.error.setup", "it needs both spawners");
        return;
    }
    std::shared_ptr<CharacterCreatorInfo> creator = MatchSpawning::PlayerCreator(playerTemplate);
    if (!creator) {
        FailSetup("match.error.setup", "there is no player's character creator");
        return;
    }
    // The loads and spawns may answer after this manager is gone, so each callback holds this
    // reference and tests it before use.
    engine::Ref<GameManagerBoss> self(this);
    // FailSetup logs its text as given, so the loader's bare noun is completed here: "the skin"
    // becomes "the skin could not be loaded".
    MatchSpawning::Failure failed = [self](const std::string& messageId, const std::string& what) {
        if (self) self->FailSetup(messageId, fmt::format("{} could not be loaded", what));
    };
    MatchSpawning::LoadPlayerValues(
        *this,
        [self, creator, failed](std::shared_ptr<PlayerInfo> info, std::shared_ptr<SkinInfo> skin) {
            if (!self) return;
            auto description = MatchSpawning::Describe(*creator, std::move(info), std::move(skin));
            MatchSpawning::LoadCurrentWeapon(
                *self,
                [self, description](std::shared_ptr<WeaponInfoBase> weapon) {
                    // The spawner was checked at the start, but the loads lie in between, so it is
                    // tested again.
                    if (!self || !self->PlayerSpawner) return;
                    self->PlayerSpawner->Spawn(*description, std::move(weapon),
                                               [self](PlayerController& player) {
                                                   if (self) self->PlayerArrived(player);
                                               });
                },
                failed);
        },
        failed);
}

// Player must be set before CreateEnemy, because the boss can arrive within that call and
// EnemyArrived turns to Player to set it up against the boss.
void GameManagerBoss::PlayerArrived(PlayerController& player) {
    Player = &player;
    engine::Ref<GameManagerBoss> self(this);
    player.OnDeath.Subscribe(*this, [self] {
        if (self) self->FinishLevel(false);
    });
    MatchCharacters::DissolveIn(*this, player, 0.25f, {});
    CreateEnemy();
}

void GameManagerBoss::CreateEnemy() {
    // The index starts at -1, so the first call gives 0 and spawns the first template. With one
    // template a second call gives 1, which is past the end, and fails with "it has no boss number
    // 2", since the log counts from one.
    const auto next = static_cast<size_t>(m_currentEnemy + 1);
    if (!EnemySpawner || next >= enemyTemplates.size() || !enemyTemplates[next]) {
        FailSetup("match.error.setup", fmt::format("it has no boss number {}", next + 1));
        return;
    }
    // The index moves on after the checks, so a failed call leaves it unchanged, and before the
    // spawn, so a boss arriving at once finds it up to date.
    m_currentEnemy = static_cast<int32_t>(next);
    engine::Ref<GameManagerBoss> self(this);
    MatchSpawning::SpawnEnemy(*this, *EnemySpawner, *enemyTemplates[next].asset, nullptr,
                              [self](PlayerController& enemy) {
                                  if (self) self->EnemyArrived(enemy);
                              });
}

void GameManagerBoss::EnemyArrived(PlayerController& enemy) {
    MatchCharacters::SetUpEnemy(enemy);
    MatchCharacters::DissolveIn(*this, enemy, 0.2f, {});
    CurrentEnemy = &enemy;
    // The boss may arrive while the tutorial steps already run; SetBossesOff then found no enemy
    // to switch off, and the flag it kept is applied here.
    if (bossesOff_) SetCharacterActive(CurrentEnemy, false);
    engine::Ref<GameManagerBoss> self(this);
    enemy.OnDeath.Subscribe(*this, [self] {
        if (self) self->FinishLevel(true);
    });
    OnEnemySet.Invoke(enemy);
    if (PlayerController* player = Player.Get()) MatchCharacters::SetUpPlayer(*player, enemy);
    // Set before OnGameSetup is raised, so a listener that asks CharactersReady gets true.
    charactersReady_ = true;
    OnGameSetup.Invoke();
}

void GameManagerBoss::FinishLevel(bool win) {
    // Both characters can die in the same fight; the second death ends here, so the level is
    // completed once and one fade is started.
    if (finished_) return;
    finished_ = true;
    StopGame();
    CompleteLevel(win);
    StartRoutine(FadeOut());
}

engine::Routine GameManagerBoss::FadeOut() {
    co_await engine::WaitForSeconds(2.0f);
    // The characters are looked up after the wait, so one that was destroyed during it is skipped.
    for (PlayerController* character : {Player.Get(), CurrentEnemy.Get()}) {
        if (character) MatchCharacters::DissolveOutAndRelease(*character);
    }
}

void GameManagerBoss::StartWithoutTutorials() {
    StartWithoutTutorialsBase();
    // The base start has just set IsPlaying; it is taken back so that the fight does not run
    // during the countdown.
    IsPlaying = false;
    StartRoutine(CountDown());
}

void GameManagerBoss::SetBossesOff(bool off) {
    // The flag is kept even with no boss standing, where SetCharacterActive does nothing, so that
    // EnemyArrived can catch up.
    bossesOff_ = off;
    SetCharacterActive(CurrentEnemy, !off);
}

void GameManagerBoss::StartBeforeTutorials() {
    StartWithoutTutorialsBase();
    SetBossesOff(true);
}

void GameManagerBoss::StartAfterTutorials() {
    // The boss is switched on before the fight is announced.
    SetBossesOff(false);
    AfterCountDown();
}

void GameManagerBoss::StartNextFight() {
    engine::Ref<GameManagerBoss> self(this);
    ComponentExtensions::ExecuteLater(
        *this,
        [self] {
            if (!self) return;
            self->IsPlaying = false;
            self->StartRoutine(self->CountDown());
        },
        1.0f);
}
