#pragma once
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"

namespace Utilities::Saves {

// Base of every saved record: the id of this stored version and the time it was written. Both are
// renewed ("stamped") each time the record is written into the save document. The id "default" marks
// an in-memory default that was never stored.
class SaveDataBase {
public:
    static constexpr std::string_view TypeName = "Utilities.Saves.SaveDataBase";
    static constexpr std::string_view DefaultId = "default";
    static constexpr std::string_view IdAlphabet =
        "_-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr size_t IdLength = 11;

    // A fresh id and now (UTC).
    SaveDataBase();
    SaveDataBase(std::string saveId, engine::DateTime lastModifiedTime);
    SaveDataBase(const SaveDataBase&) = default;
    SaveDataBase(SaveDataBase&&) = default;
    SaveDataBase& operator=(const SaveDataBase&) = default;
    SaveDataBase& operator=(SaveDataBase&&) = default;
    virtual ~SaveDataBase() = default;

    std::string saveId;
    engine::DateTime lastModifiedTime;

    // The time first, then the id.
    void Stamp();
    bool IsDefault() const { return saveId == DefaultId; }

    // 11 characters drawn uniformly from IdAlphabet.
    static std::string NewSaveId();

    template <class V>
    void Fields(V& v) {
        v("saveId", saveId);
        v("lastModifiedTime", lastModifiedTime);
    }
};

}  // namespace Utilities::Saves
