#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "persistence/SaveDataBase.h"

namespace Utilities::Shopping {

// The one-shot purchases of one kind: the owned ids in purchase order (an id bought twice is there
// twice).
struct PurchaseSaveData_v1 : Utilities::Saves::SaveDataBase {
    static constexpr std::string_view TypeName = "Utilities.Shopping.PurchaseSaveData_v1";
    std::vector<std::string> purchases;
    template <class V>
    void Fields(V& v) {
        v("purchases", purchases);
        SaveDataBase::Fields(v);
    }
};

}  // namespace Utilities::Shopping
