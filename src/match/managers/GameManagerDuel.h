#pragma once
#include <functional>
#include <memory>
#include <string>

#include "match/managers/GameManagerWithCompletionData.h"
#include "match/managers/MatchSpawning.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Routine.h"

namespace Abilities {
class AbilityBase;
}
class CharacterCreatorInfo;
class CharacterSpawner;
class PlayerInfo;
class SkinInfo;
class WeaponInfoBase;

// What the duel matches (a bounty, a survival level) share: the two spawners, the enemy, the 1.5 s
// countdown (or the tutorials), the revive prompt, the end of the match with both characters faded out,
// and a set-up that cancels the match, naming what failed, when a store cannot be read. Each kind of
// match finds its own player and enemy and decides its record.
template <class T>
class GameManagerDuel : public GameManagerWithCompletionData<T> {
public:
    using CompletionData = T;

    engine::Ref<CharacterSpawner> PlayerSpawner;
    engine::Ref<CharacterSpawner> EnemySpawner;
    // The player's creator; GameValues' one when unset.
    engine::AssetRef<CharacterCreatorInfo> playerCreator;
    engine::Ref<PlayerController> CurrentEnemy;
    engine::Event<PlayerController&> OnEnemySet;
    float startTime = -1.0f;                          // game time of the fight's start; below 0 before it
    std::shared_ptr<Abilities::AbilityBase> Ability;  // read by the HUD; never set here
    engine::Event<float> OnCountdownStart;            // the countdown's seconds
    const engine::Wait countdownYield = engine::WaitForSeconds(1.5f);
    // The text id of what stopped the set-up; empty while nothing did.
    std::string setupFailureMessage;

    void OnCreated() override;
    void StartWithoutTutorials() override;
    void StartBeforeTutorials() override;
    void StartAfterTutorials() override;
    void CancelGame() override;
    void RestartGame() override {}
    void Tick() override {}
    using GameManagerWithCompletionData<T>::Complete;
    void Complete(const T& record, bool win) override;

    // The player's character would die: the prompt halves the time scale for 1 s of game time, then
    // asks OnTryToRevive's listener; with no listener (or once the match has ended) it answers false.
    virtual void HandleTryToRevive(std::function<void(bool)> answer);

protected:
    // The word for this kind of match in the log ("bounty", "survival").
    virtual const char* MatchName() const = 0;
    virtual engine::Routine CountDown();
    virtual void AfterCountDown();
    virtual void Loss() = 0;
    virtual void Win() = 0;
    // The enemy stands: its brain, its look faded in, its death winning, the player turned to it; then
    // OnEnemySet and OnGameSetup.
    virtual void EnemyArrived(PlayerController& enemy);
    virtual void DissolveIn(PlayerController& character, bool isPlayer);

    // The player's modified values, then its current skin; a store that fails stops the set-up.
    void LoadPlayerValues(std::function<void(std::shared_ptr<PlayerInfo>, std::shared_ptr<SkinInfo>)> onDone);
    // A copy of the player's creator with the values and skin given (none keeps the creator's); none,
    // with the set-up failed, when there is no creator.
    std::shared_ptr<CharacterCreatorInfo> PlayerDescription(std::shared_ptr<PlayerInfo> info,
                                                            std::shared_ptr<SkinInfo> skin);
    // Reads the upgraded current weapon, then spawns the player with it.
    void SpawnPlayerWithCurrentWeapon(std::shared_ptr<CharacterCreatorInfo> description);
    void SpawnPlayer(std::shared_ptr<CharacterCreatorInfo> description,
                     std::shared_ptr<WeaponInfoBase> weapon);
    // The player stands: the kind of match wires it up and spawns the enemy.
    virtual void PlayerArrived(PlayerController& player) = 0;
    // The player's revive prompt and death.
    void WatchPlayer(PlayerController& player);
    // Spawns the enemy with `weapon`, else its tuning's default weapon, else the template's.
    void SpawnEnemy(const CharacterCreatorInfo& creator, std::shared_ptr<WeaponInfoBase> weapon);
    // Cancels the match: what failed (a store) is named by the message's text id.
    void FailSetup(const std::string& messageId, const std::string& what);
    std::function<void()> SetupError(const std::string& messageId, const std::string& what);
    // FailSetup as a spawning helper's error callback.
    MatchSpawning::Failure Failure();
    engine::Routine RevivePrompt(std::function<void(bool)> answer);
    engine::Routine AfterCompletion(bool wait);

private:
    engine::Subscription afterSetup_;
};
