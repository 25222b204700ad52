#pragma once
#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"

// The classes the older one-file streams in tests/data/nrbf/older-*.bin were written from (library
// "gen"), with .NET's own class and member names.
namespace older {

struct SaveDataBase {
    static constexpr std::string_view TypeName = "Utilities.Saves.SaveDataBase";
    std::string saveId;
    engine::DateTime lastModifiedTime;
    template <class V>
    void Fields(V& v) {
        v("saveId", saveId);
        v("lastModifiedTime", lastModifiedTime);
    }
};

// 2023-11-02 09:30:0N UTC, the time of the N-th stream.
inline engine::DateTime StreamTime(int n) {
    return engine::DateTime(2023, 11, 2, 9, 30, n, engine::DateTimeKind::Utc);
}

struct MoneyData : SaveDataBase {
    static constexpr std::string_view TypeName = "Utilities.Shopping.MoneyData";
    mpz_class amount;
    template <class V>
    void Fields(V& v) {
        v("amount", amount);
        SaveDataBase::Fields(v);
    }
};

struct ContainerData {
    static constexpr std::string_view TypeName = "Utilities.Shopping.PurchasableLevelsSaver+ContainerData";
    std::string containerId;
    int32_t currentLevel = 0;
    template <class V>
    void Fields(V& v) {
        v("containerId", containerId);
        v("currentLevel", currentLevel);
    }
};

struct LevelsData : SaveDataBase {
    static constexpr std::string_view TypeName = "Utilities.Shopping.PurchasableLevelsSaver+SaveData";
    std::vector<std::shared_ptr<ContainerData>> items;
    template <class V>
    void Fields(V& v) {
        v("items", items);
        SaveDataBase::Fields(v);
    }
};

// `List` is the type of `tutorials`: std::vector reads a null as empty, an optional keeps it.
template <class List>
struct FeaturesData : SaveDataBase {
    static constexpr std::string_view TypeName = "Utilities.Tutorial.FeaturesSaver+SaveData";
    std::vector<std::string> features;
    List tutorials;
    template <class V>
    void Fields(V& v) {
        v("features", features);
        v("tutorials", tutorials);
        SaveDataBase::Fields(v);
    }
};

}  // namespace older
