/*
 * Adds a list of enemy creators to an override description; GameLevelLoader also tests for this
 * type to keep a boss level's own environment.
 */
#pragma once
#include <memory>
#include <vector>

#include "match/loading/GameLoaderOverrideInfo.h"
#include "match/spawning/CharacterCreatorInfo.h"

// A boss level's description: the creators of its enemies.
class GameBossLoaderInfo : public GameLoaderOverrideInfo {
public:
    std::vector<engine::AssetRef<CharacterCreatorInfo>> enemiesTemplates;

    const std::vector<engine::AssetRef<CharacterCreatorInfo>>& EnemiesTemplates() const {
        return enemiesTemplates;
    }
    void AddEnemy(std::shared_ptr<CharacterCreatorInfo> enemy) override {
        // The first part of the reference stays empty and the pointer is filled; a null or
        // repeated creator is appended all the same.
        enemiesTemplates.push_back({{}, std::move(enemy)});
    }

    template <class V>
    void Fields(V& v) {
        v("enemiesTemplates", enemiesTemplates);
        GameLoaderOverrideInfo::Fields(v);
    }
};
