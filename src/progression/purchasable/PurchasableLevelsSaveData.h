#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/SaveDataBase.h"

namespace Utilities::Shopping {

// The owned level of one container: the index of the highest level bought (every lower one is owned).
struct PurchasableLevelsContainerData {
    static constexpr std::string_view TypeName = "Utilities.Shopping.PurchasableLevelsSaver+ContainerData";
    std::string containerId;
    int32_t currentLevel = 0;
    template <class V>
    void Fields(V& v) {
        v("containerId", containerId);
        v("currentLevel", currentLevel);
    }
};

// The levelled purchases of one catalogue: one item per container with an owned level, in the order
// the containers were first bought.
struct PurchasableLevelsSaveData_v1 : Utilities::Saves::SaveDataBase {
    static constexpr std::string_view TypeName = "Utilities.Shopping.PurchasableLevelsSaver+SaveData_v1";
    std::vector<PurchasableLevelsContainerData> items;
    template <class V>
    void Fields(V& v) {
        v("items", items);
        SaveDataBase::Fields(v);
    }
};

// The older one-file form of the same record (its items are objects of their own there), read once
// to convert it.
struct PurchasableLevelsSaveData : Utilities::Saves::SaveDataBase {
    static constexpr std::string_view TypeName = "Utilities.Shopping.PurchasableLevelsSaver+SaveData";
    std::vector<std::shared_ptr<PurchasableLevelsContainerData>> items;
    template <class V>
    void Fields(V& v) {
        v("items", items);
        SaveDataBase::Fields(v);
    }
};

}  // namespace Utilities::Shopping
