#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <typeindex>

namespace Utilities::Saves {

class SaveDataBase;
class DocumentRecordWriter;
class DocumentRecordReader;

// What the save readers and writers know of one registered record class (see RecordTypes).
struct RecordTypeEntry {
    std::string_view name;  // the "$type" text
    std::string_view versionTag;
    std::type_index type;
    std::shared_ptr<SaveDataBase> (*create)();
    // Writes the record as an object carrying "$type".
    void (*write)(const SaveDataBase& record, DocumentRecordWriter& writer);
    // Fills the record from the object node.
    void (*read)(SaveDataBase& record, DocumentRecordReader& reader, uint32_t node);
};

// The registered record classes, by "$type" text and by C++ type.
class RecordTypeTable {
public:
    static const RecordTypeEntry* Find(std::string_view name);
    static const RecordTypeEntry* Find(std::type_index type);
    // Registering a class again is harmless; a name already taken by another class throws
    // std::logic_error (a class that forgot its own TypeName inherits its base's).
    static void Add(const RecordTypeEntry& entry);
};

}  // namespace Utilities::Saves
