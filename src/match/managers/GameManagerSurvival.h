#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "match/managers/GameManagerDuel.h"
#include "platform/core/DataAsset.h"

class AbilityInfoBase;
class SurvivalWorldSection;
struct BulletHitInfo;

// The survival match's result record: a lost match raises it all zero.
struct GameManagerSurvivalCompletionData {
    bool skip = false;
    bool win = false;
    int32_t coins = 0;
    float remainingHealth = 0.0f;
    float time = 0.0f;  // seconds from the fight's start to the win
};

// The match of one survival level: the player (with the modified values, the current skin and the
// upgraded current weapon) against the enemy that the current section names for the current level.
// Every hit of the player's bullets earns the level's coins (times its multiplier for a headshot); a
// win pays at least one hit's coins. It saves nothing itself: the result screen advances the map.
// A store that fails at set-up (the survival record, the player's values, skin or weapon) cancels the
// match with `setupFailureMessage` naming what failed.
class GameManagerSurvival : public GameManagerDuel<GameManagerSurvivalCompletionData> {
public:
    using CompletionData = GameManagerSurvivalCompletionData;
    static GameManagerSurvival* Instance() { return instance_.Get(); }

    const SurvivalWorldSection* _section = nullptr;
    int32_t _sectionLevel = 0;
    int32_t Coins = 0;
    engine::Event<int32_t, int32_t, glm::vec3> OnCoinsChange;  // (old, new, the hit's contact point)
    int32_t GlobalLevel = -1;
    int32_t WorldLevel = -1;
    engine::AssetRef<AbilityInfoBase> ability;  // carried without use

    void OnCreated() override;
    void SetupGame() override;
    // The player's description: the creator with the player's modified values and current skin.
    void PlayerCreator(std::function<void(std::shared_ptr<CharacterCreatorInfo>)> onDone);
    // Spawns the section's enemy for the level; it joins the match once it stands.
    void CreateEnemy(const SurvivalWorldSection& section, int32_t level);
    void Win() override;
    void Loss() override;

protected:
    const char* MatchName() const override { return "survival"; }
    void PlayerArrived(PlayerController& player) override;

private:
    void AddCoins(const BulletHitInfo& hit);

    static inline engine::Ref<GameManagerSurvival> instance_;
};
