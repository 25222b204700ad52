/*
 * Adds a list of enemy creators to an override description, which WireStoryManager hands to a
 * GameManagerMultipleEnemies.
 */
#pragma once
#include <memory>
#include <vector>

#include "match/loading/GameLoaderOverrideInfo.h"
#include "match/spawning/CharacterCreatorInfo.h"

// A level against several enemies at once: their creators.
class GameMultipleEnemiesLoaderInfo : public GameLoaderOverrideInfo {
public:
    std::vector<engine::AssetRef<CharacterCreatorInfo>> enemyTemplates;

    const std::vector<engine::AssetRef<CharacterCreatorInfo>>& EnemyTemplates() const {
        return enemyTemplates;
    }
    // Replaces the base class's empty AddEnemy; each call appends, so order is kept and a repeated
    // creator appears twice.
    void AddEnemy(std::shared_ptr<CharacterCreatorInfo> enemy) override {
        enemyTemplates.push_back({{}, std::move(enemy)});
    }

    template <class V>
    void Fields(V& v) {
        v("enemyTemplates", enemyTemplates);
        GameLoaderOverrideInfo::Fields(v);
    }
};
