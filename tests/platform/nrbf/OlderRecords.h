#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"
#include "progression/money/MoneyData.h"
#include "progression/purchasable/PurchasableLevelsSaveData.h"
#include "tutorials/FeaturesSaver.h"

// The classes the older one-file streams in tests/data/nrbf/older-*.bin were written from (library
// "gen"): the game's own older records, and the features record with a `tutorials` list that keeps a
// null (the game's reads it as empty).
namespace older {

using MoneyData = Utilities::Shopping::MoneyData;
using LevelsData = Utilities::Shopping::PurchasableLevelsSaveData;
using PlainFeatures = Utilities::Tutorial::FeaturesSaveData;

struct NullableFeatures : Utilities::Saves::SaveDataBase {
    static constexpr std::string_view TypeName = PlainFeatures::TypeName;
    std::vector<std::string> features;
    std::optional<std::vector<std::string>> tutorials;
    template <class V>
    void Fields(V& v) {
        v("features", features);
        v("tutorials", tutorials);
        SaveDataBase::Fields(v);
    }
};

// 2023-11-02 09:30:0N UTC, the time of the N-th stream.
inline engine::DateTime StreamTime(int n) {
    return engine::DateTime(2023, 11, 2, 9, 30, n, engine::DateTimeKind::Utc);
}

}  // namespace older
