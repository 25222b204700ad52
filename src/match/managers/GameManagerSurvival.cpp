/*
 * Sets up and scores one survival match. SetupGame asks for the current section and level,
 * PlayerCreator builds the player's description, and PlayerArrived hooks up the coin counting and
 * brings in the enemy. Hits then pass through AddCoins into Coins until Win or Loss stops the game
 * and hands over the record. The late callbacks hold a Ref to the manager, since it may be gone
 * when they run.
 */
#include "match/managers/GameManagerSurvival.h"

#include "combat/PlayerController.h"
#include "combat/bullets/BulletSuperBase.h"
#include "combat/weapons/WeaponBase.h"
#include "match/spawning/CharacterCreatorInfo.h"
#include "match/spawning/CharacterSpawner.h"
#include "meta/survival/SurvivalManager.h"
#include "platform/core/Time.h"
#include "progression/stats/PlayerStats.h"

void GameManagerSurvival::OnCreated() {
    GameManagerDuel::OnCreated();
    if (InstanceBase() == this) instance_ = this;
}

void GameManagerSurvival::SetupGame() {
    GameManagerBase::SetupGame();
    // Tested before the survival record is asked for, so a level lacking either spawner fails
    // without loading the player.
    if (!PlayerSpawner || !EnemySpawner) {
        FailSetup("match.error.setup", "the level's spawners");
        return;
    }
    engine::Ref<GameManagerSurvival> self(this);
    SurvivalManager::Instance().GetCurrentLevel(
        [self](const SurvivalWorldSection* section, int32_t level) {
            // A match that has completed before the answer comes must not spawn a player any more.
            if (!self || self->_alreadyCompleted) return;
            SurvivalManager& model = SurvivalManager::Instance();
            self->WorldLevel = model.CalculateLevelNumberInSection(*section, level);
            self->GlobalLevel = model.CalculateGlobalLevelNumber(*section, level);
            // Section and level are stored before the player is requested, because PlayerArrived
            // creates the enemy from them and skips it while the section is null.
            self->_section = section;
            self->_sectionLevel = level;
            self->PlayerCreator([self](std::shared_ptr<CharacterCreatorInfo> description) {
                if (self) self->SpawnPlayerWithCurrentWeapon(std::move(description));
            });
        },
        SetupError("match.error.survival", "the survival record"));
}

// Works in stages: load the values and skin, pass the values through the older stats, then build
// the description. When no description results, onDone is not called.
void GameManagerSurvival::PlayerCreator(std::function<void(std::shared_ptr<CharacterCreatorInfo>)> onDone) {
    engine::Ref<GameManagerSurvival> self(this);
    LoadPlayerValues([self, onDone](std::shared_ptr<PlayerInfo> info, std::shared_ptr<SkinInfo> skin) {
        if (!self) return;
        auto describe = [self, onDone, skin](std::shared_ptr<PlayerInfo> modified) {
            if (!self) return;
            std::shared_ptr<CharacterCreatorInfo> description = self->PlayerDescription(modified, skin);
            if (description && onDone) onDone(std::move(description));
        };
        // The survival player also carries the older health and damage stats.
        std::shared_ptr<Stats::PlayerStats> stats = Stats::PlayerStats::Instance();
        // Without the stats or the values there is nothing to modify, so the description is built
        // from the values as loaded.
        if (!stats || !info) return describe(std::move(info));
        stats->GetModifiedInstance(*info, describe,
                                   self->SetupError("match.error.player", "the player's stats"));
    });
}

void GameManagerSurvival::PlayerArrived(PlayerController& player) {
    Player = &player;
    engine::Ref<GameManagerSurvival> self(this);
    // Every bullet the player fires (each pellet of a shotgun too) earns coins for each of its hits; a
    // bullet's listeners go when it returns to its pool.
    if (WeaponBase* held = player.Weapon()) {
        held->OnBulletShotMoreInfo.Subscribe(*this, [self](glm::vec2, glm::vec2, BulletSuperBase& bullet) {
            bullet.OnHitTarget.Subscribe([self](Target&, const BulletHitInfo& hit) {
                if (self) self->AddCoins(hit);
            });
        });
    }
    WatchPlayer(player);
    DissolveIn(player, true);
    if (_section) CreateEnemy(*_section, _sectionLevel);
}

// Hits before the section is known or after completion earn nothing. With 5 coins per shot and a
// headshot multiplier of 3, a headshot at 20 coins gains 15, and listeners get 20 and 35.
void GameManagerSurvival::AddCoins(const BulletHitInfo& hit) {
    if (!_section || _alreadyCompleted) return;
    const int32_t old = Coins;
    int32_t gain = _section->CoinsPerShot(_sectionLevel);
    if (hit.isHeadshot) gain *= _section->CoinsHeadshotMultiplier(_sectionLevel);
    Coins = old + gain;
    OnCoinsChange.Invoke(old, Coins, hit.contactPoint);
}

void GameManagerSurvival::CreateEnemy(const SurvivalWorldSection& section, int32_t level) {
    std::shared_ptr<CharacterCreatorInfo> creator = section.GetCharacter(level);
    if (!creator || !EnemySpawner) {
        FailSetup("match.error.survival", "the level's enemy");
        return;
    }
    SpawnEnemy(*creator, nullptr);
}

// The top-up for a win without hits goes straight into Coins and raises no OnCoinsChange.
void GameManagerSurvival::Win() {
    if (_alreadyCompleted) return;
    StopGame();
    // A won level pays at least one hit's coins.
    if (Coins == 0 && _section) Coins = _section->CoinsPerShot(_sectionLevel);
    CompletionData record;
    record.win = true;
    record.coins = Coins;
    record.remainingHealth = Player ? static_cast<float>(Player->Health()) : 0.0f;
    // A negative startTime means no start was recorded, and the time is then 0; a start at 12 and
    // a win at 47.5 give 35.5 seconds.
    record.time = startTime >= 0.0f ? engine::Time::ScaledTime() - startTime : 0.0f;
    Complete(record, true);
}

void GameManagerSurvival::Loss() {
    if (_alreadyCompleted) return;
    StopGame();
    // The record is a fresh one, so coins earned before the loss stay out of it.
    Complete(CompletionData{}, false);
}
