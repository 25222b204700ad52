/*
 * Keeps one program-wide table of record classes, with two indexes, by name and by C++ type, that
 * lead to the same stored entry. Add refuses conflicts before it changes anything, so the indexes
 * stay one-to-one.
 */
#include "persistence/RecordTypeTable.h"

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace Utilities::Saves {

namespace {

struct Table {
    // Held by pointer so that entries stay put when the vector grows; the indexes and callers of
    // Find keep raw pointers to them.
    std::vector<std::unique_ptr<RecordTypeEntry>> entries;
    // The keys view the name's characters without copying them, so that text must outlive the
    // table.
    std::unordered_map<std::string_view, const RecordTypeEntry*> byName;
    std::unordered_map<std::type_index, const RecordTypeEntry*> byType;
};

Table& TheTable() {
    // Built on first use, so registration can run during static initialisation.
    static Table table;
    return table;
}

}  // namespace

const RecordTypeEntry* RecordTypeTable::Find(std::string_view name) {
    const Table& table = TheTable();
    auto it = table.byName.find(name);
    return it == table.byName.end() ? nullptr : it->second;
}

const RecordTypeEntry* RecordTypeTable::Find(std::type_index type) {
    const Table& table = TheTable();
    auto it = table.byType.find(type);
    return it == table.byType.end() ? nullptr : it->second;
}

void RecordTypeTable::Add(const RecordTypeEntry& entry) {
    Table& table = TheTable();
    if (const RecordTypeEntry* named = Find(entry.name)) {
        if (named->type == entry.type) return;
        throw std::logic_error("the record class name '" + std::string(entry.name) +
                               "' is already registered for another class");
    }
    // The name is free here, so a match means the same class under a second name.
    if (Find(entry.type)) {
        throw std::logic_error("the record class '" + std::string(entry.name) +
                               "' is already registered under another name");
    }
    auto& stored = table.entries.emplace_back(std::make_unique<RecordTypeEntry>(entry));
    table.byName.emplace(stored->name, stored.get());
    table.byType.emplace(stored->type, stored.get());
}

}  // namespace Utilities::Saves
