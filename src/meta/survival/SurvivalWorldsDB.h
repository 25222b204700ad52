#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "meta/survival/SurvivalProceduralRatesInfo.h"
#include "platform/core/DataAsset.h"
#include "progression/bounty/SurvivalWorldInfo.h"

// The survival catalogue: the worlds of the survival map in order, each cut into sections of levels.
class SurvivalWorldsDB : public engine::DataAsset {
public:
    std::vector<engine::AssetRef<SurvivalWorldInfo>> _list;
    SurvivalProceduralRatesInfo::Rate m_moneyRate;
    int32_t m_maxLevel = 600;

    const std::vector<engine::AssetRef<SurvivalWorldInfo>>& List() const { return _list; }

    // The money given back for going from level number `currentLevel` back to `selectedLevel`.
    static void CalculateMoney(int32_t currentLevel, int32_t selectedLevel, int32_t amountPerLevel,
                               const std::function<void(int32_t)>& onDone) {
        if (onDone) onDone(amountPerLevel * (currentLevel - selectedLevel));
    }

    template <class V>
    void Fields(V& v) {
        v("_list", _list);
        v("m_moneyRate", m_moneyRate);
        v("m_maxLevel", m_maxLevel);
        DataAsset::Fields(v);
    }
};
