#pragma once
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "persistence/DocumentRecordReader.h"
#include "persistence/DocumentRecordWriter.h"
#include "persistence/RecordProtocol.h"
#include "persistence/RecordTypeTable.h"
#include "persistence/SaveDataBase.h"

namespace Utilities::Saves {

// The registry of the game's record classes (the protocol is in persistence/RecordProtocol.h). Only
// registered classes can stand where the stored class may differ from the declared one (the records
// under the document's keys), and only their names are accepted as "$type".
class RecordTypes {
public:
    template <class T>
    static void Register() {
        static_assert(std::is_base_of_v<SaveDataBase, T>, "a record class derives from SaveDataBase");
        static_assert(HasTypeName<T> && HasFields<T>, "a record class declares TypeName and Fields");
        RecordTypeTable::Add(
            RecordTypeEntry{T::TypeName, VersionTagOf<T>(), std::type_index(typeid(T)),
                            []() -> std::shared_ptr<SaveDataBase> { return std::make_shared<T>(); },
                            [](const SaveDataBase& record, DocumentRecordWriter& writer) {
                                writer.WriteObject(static_cast<const T&>(record), T::TypeName);
                            },
                            [](SaveDataBase& record, DocumentRecordReader& reader, uint32_t node) {
                                reader.ReadMembers(node, static_cast<T&>(record));
                            }});
    }

    static const RecordTypeEntry* Find(std::string_view typeName) { return RecordTypeTable::Find(typeName); }
    // The entry of a live record's class, or null when that class is not registered.
    static const RecordTypeEntry* Of(const SaveDataBase& record) {
        return RecordTypeTable::Find(std::type_index(typeid(record)));
    }
};

}  // namespace Utilities::Saves
