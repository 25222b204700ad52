#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "persistence/OrderedMap.h"
#include "persistence/SaveDataBase.h"

namespace Utilities::Saves {

// The save document: every record of the game under its text key, in the order the keys were first
// added. It holds its records by reference: the record written is the object the document keeps.
class BigJSONBase : public SaveDataBase {
public:
    static constexpr std::string_view TypeName = "Utilities.Saves.BigJSONBase";
    static constexpr std::string_view VersionTag = "savefile_v1";
    // There is no earlier document model to convert from.
    static constexpr bool RejectOtherVersions = true;

    OrderedMap<std::string, std::shared_ptr<SaveDataBase>> DB;

    // Stamps `value`, then puts it under `key`: in the key's place when present, else at the end.
    template <class T>
    void Write(const std::string& key, std::shared_ptr<T> value) {
        static_assert(std::is_base_of_v<SaveDataBase, T>);
        if (!value) throw std::invalid_argument("no record to write under the key '" + key + "'");
        value->Stamp();
        DB.Set(key, std::move(value));
    }

    // The record under `key` when it is a T (or derived from T); null when the key is absent or holds
    // a record of another class.
    template <class T>
    std::shared_ptr<T> Read(const std::string& key) const {
        return std::dynamic_pointer_cast<T>(GetValue(key));
    }

    // The record under `key`, or null.
    std::shared_ptr<SaveDataBase> GetValue(const std::string& key) const;

    template <class V>
    void Fields(V& v) {
        v("DB", DB);
        SaveDataBase::Fields(v);
    }
};

}  // namespace Utilities::Saves
