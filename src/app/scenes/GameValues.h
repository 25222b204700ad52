#pragma once
#include <memory>

#include "match/levels/LevelManagerInfo.h"
#include "match/spawning/CharacterCreatorInfo.h"
#include "platform/core/DataAsset.h"

// The registry of the game's catalogues: one data asset under "Data/" that references every catalogue.
// Nothing changes it at run time. A catalogue whose class is not in the game yet is held as a plain
// asset reference and stays empty.
class GameValues : public engine::DataAsset {
public:
    engine::AssetRef<engine::DataAsset> m_weaponsDB;
    engine::AssetRef<engine::DataAsset> m_PlayerStats;
    engine::AssetRef<engine::DataAsset> m_skinsDB;
    engine::AssetRef<engine::DataAsset> m_bountiesDB;
    engine::AssetRef<engine::DataAsset> m_skillTree;
    engine::AssetRef<engine::DataAsset> m_achivementsDB;
    engine::AssetRef<CharacterCreatorInfo> m_playerCreator;
    engine::AssetRef<LevelManagerInfo> m_levelManager;
    engine::AssetRef<engine::DataAsset> survivalWorldsDB;

    engine::DataAsset* WeaponsDB() const { return m_weaponsDB.Get(); }
    engine::DataAsset* PlayerStats() const { return m_PlayerStats.Get(); }
    engine::DataAsset* SkinsDB() const { return m_skinsDB.Get(); }
    engine::DataAsset* BountiesDB() const { return m_bountiesDB.Get(); }
    engine::DataAsset* SkillTree() const { return m_skillTree.Get(); }
    engine::DataAsset* AchievementsDB() const { return m_achivementsDB.Get(); }
    CharacterCreatorInfo* PlayerCreator() const { return m_playerCreator.Get(); }
    LevelManagerInfo* LevelManager() const { return m_levelManager.Get(); }
    engine::DataAsset* SurvivalWorldsDB() const { return survivalWorldsDB.Get(); }

    template <class V>
    void Fields(V& v) {
        v("m_weaponsDB", m_weaponsDB);
        v("m_PlayerStats", m_PlayerStats);
        v("m_skinsDB", m_skinsDB);
        v("m_bountiesDB", m_bountiesDB);
        v("m_skillTree", m_skillTree);
        v("m_achivementsDB", m_achivementsDB);
        v("m_playerCreator", m_playerCreator);
        v("m_levelManager", m_levelManager);
        v("survivalWorldsDB", survivalWorldsDB);
        DataAsset::Fields(v);
    }

    // Loads every GameValues asset under "Data/" and keeps the first one (in path order) as the
    // registry. Throws std::out_of_range when there is none: the registry is required build data.
    static void Initialize();
    static GameValues* Instance() { return instance_.get(); }
    static void Clear() { instance_.reset(); }

private:
    static inline std::shared_ptr<GameValues> instance_;
};
