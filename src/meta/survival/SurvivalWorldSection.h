#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "meta/survival/SurvivalWorldLevel.h"
#include "platform/core/DataAsset.h"

class SurvivalWorldInfo;

// One section of a survival world: a run of levels played one after the other. Its place (owning
// world, index and the number of the world's levels before it) is set when the world is numbered; the
// world is an asset of the same catalogue and lives as long as it.
class SurvivalWorldSection : public engine::DataAsset {
public:
    std::vector<SurvivalWorldLevel> m_levels;
    int32_t goBackMoneyPerLevel = 10;  // money returned per level given up by restarting this section
    int32_t _startLevel = 0;
    int32_t _sectionIndex = 0;
    const SurvivalWorldInfo* _world = nullptr;

    int32_t LevelsCount() const { return static_cast<int32_t>(m_levels.size()); }
    int32_t StartLevel() const { return _startLevel; }
    int32_t Index() const { return _sectionIndex; }
    const SurvivalWorldInfo* World() const { return _world; }

    void Initialize(const SurvivalWorldInfo* world, int32_t sectionIndex, int32_t startLevel) {
        _world = world;
        _sectionIndex = sectionIndex;
        _startLevel = startLevel;
    }

    // The values of level `level` of the section; the level must exist.
    int32_t CoinsPerShot(int32_t level) const { return m_levels.at(level).coinsPerShot; }
    int32_t CoinsHeadshotMultiplier(int32_t level) const {
        return m_levels.at(level).coinsHeadshotMultiplier;
    }
    std::shared_ptr<CharacterCreatorInfo> GetCharacter(int32_t level) const {
        return m_levels.at(level).GenerateCharacter();
    }

    bool IsFinalSection() const;
    bool IsFinalLevelOfSection(int32_t level) const { return level + 1 == LevelsCount(); }
    bool IsTheFinalLevelOfWorld(int32_t level) const {
        return IsFinalSection() && IsFinalLevelOfSection(level);
    }

    template <class V>
    void Fields(V& v) {
        v("m_levels", m_levels);
        v("goBackMoneyPerLevel", goBackMoneyPerLevel);
        DataAsset::Fields(v);
    }
};
