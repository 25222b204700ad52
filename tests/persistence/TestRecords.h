#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/OrderedMap.h"
#include "persistence/RecordTypes.h"
#include "persistence/SaveDataBase.h"
#include "persistence/SerializableBigInteger.h"
#include "persistence/user/GameInfoSaver.h"

namespace testrecords {

using Utilities::Saves::OrderedMap;
using Utilities::Saves::SaveDataBase;

// Record classes for the save text tests and the save reader's fuzz target.

// The game's own game-info record, to check documents against stored texts.
using GameInfoRecord = GameInfoSaver::SaveData_v1;

// A record class of another shape, for reads that ask for the wrong class.
struct OtherRecord : SaveDataBase {
    static constexpr std::string_view TypeName = "Tests.OtherRecord";
    int32_t count = 0;
    template <class V>
    void Fields(V& v) {
        v("count", count);
        SaveDataBase::Fields(v);
    }
};

enum class Tier : int32_t { None = 0, Gold = 3 };

struct BountyId {
    int32_t world = 0;
    int32_t index = 0;
    template <class V>
    void Fields(V& v) {
        v("world", world);
        v("index", index);
    }
};

// Every kind of field a record may hold.
struct AllKindsRecord : SaveDataBase {
    static constexpr std::string_view TypeName = "Tests.AllKindsRecord";
    static constexpr std::string_view VersionTag = "all_kinds_1";
    uint64_t health = 0;
    int16_t small = 0;
    Tier tier = Tier::None;
    float scale = 1;
    double ratio = 0;
    std::string name;
    std::optional<std::string> nickname;
    engine::DateTime seen;
    std::vector<bool> flags;
    std::vector<BountyId> bounties;
    OrderedMap<std::string, int32_t> counts;
    OrderedMap<int32_t, std::string> byLevel;
    SerializableBigInteger money;
    std::shared_ptr<SaveDataBase> inner;
    std::shared_ptr<GameInfoRecord> extra;
    template <class V>
    void Fields(V& v) {
        v("health", health);
        v("small", small);
        v("tier", tier);
        v("scale", scale);
        v("ratio", ratio);
        v("name", name);
        v("nickname", nickname);
        v("seen", seen);
        v("flags", flags);
        v("bounties", bounties);
        v("counts", counts);
        v("byLevel", byLevel);
        v("money", money);
        v("inner", inner);
        v("extra", extra);
        SaveDataBase::Fields(v);
    }
};

inline void RegisterTestRecords() {
    Utilities::Saves::RecordTypes::Register<GameInfoRecord>();
    Utilities::Saves::RecordTypes::Register<OtherRecord>();
    Utilities::Saves::RecordTypes::Register<AllKindsRecord>();
}

// 2024-03-05T17:04:09 plus the given 100-ns ticks, UTC.
inline engine::DateTime At(int64_t fractionTicks) {
    return engine::DateTime(2024, 3, 5, 17, 4, 9).Add(engine::TimeSpan{fractionTicks});
}

}  // namespace testrecords
