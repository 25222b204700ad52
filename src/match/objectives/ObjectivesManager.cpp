/*
 * Keeps a level's completed objective ids in memory and in step with its save file. Initialize
 * fills the list from the file, IsCompleted searches it, and Complete extends it and writes it
 * back. The lookup by id is separate from this and is built from the asset's own list.
 */
#include "match/objectives/ObjectivesManager.h"

#include <algorithm>
#include <stdexcept>

#include "match/objectives/ObjectivesSaver.h"

const std::map<std::string, std::shared_ptr<ObjectiveBaseInfo>>& ObjectivesManager::ObjectivesDB() {
    // A flag, not a test for an empty map, so that a level without objectives is not rebuilt on
    // later calls.
    if (dbBuilt_) return _db;
    // Filled locally first: a duplicate id throws before _db or the flag changes, so no half-built
    // map is served.
    std::map<std::string, std::shared_ptr<ObjectiveBaseInfo>> built;
    for (const auto& objective : m_objectives) {
        if (!objective) continue;
        if (!built.emplace(objective->id, objective.asset).second)
            throw std::logic_error("Two objectives of level objectives '" + id + "' have the id '" +
                                   objective->id + "'");
    }
    _db = std::move(built);
    dbBuilt_ = true;
    return _db;
}

// An unreadable file leaves the manager uninitialised: completing objectives over an empty list would
// write the file again without the ids it holds.
void ObjectivesManager::Initialize(Callback onLoad) {
    if (isInitialized) {
        if (onLoad) onLoad();
        return;
    }
    // Set before Load, because the failure callback clears it and may run inside that call.
    isInitialized = true;
    CompletedObjectives.clear();
    ObjectivesSaver saver(id);
    saver.Load(
        [this, onLoad](std::shared_ptr<ObjectivesSaveData> record) {
            if (record)
                CompletedObjectives.insert(CompletedObjectives.end(), record->completedObjectives.begin(),
                                           record->completedObjectives.end());
            if (onLoad) onLoad();
        },
        [this] { isInitialized = false; });
}

bool ObjectivesManager::IsCompleted(const std::string& objectiveId) const {
    return std::find(CompletedObjectives.begin(), CompletedObjectives.end(), objectiveId) !=
           CompletedObjectives.end();
}

void ObjectivesManager::Complete(const std::vector<std::string>& ids, Callback onComplete) {
    std::vector<std::string> fresh;
    for (const std::string& objectiveId : ids)
        if (!IsCompleted(objectiveId)) fresh.push_back(objectiveId);
    if (fresh.empty()) return;
    // The list grows before the save, so IsCompleted is true at once. With "a" stored, completing
    // "a" and "b" adds only "b" and saves both.
    CompletedObjectives.insert(CompletedObjectives.end(), fresh.begin(), fresh.end());
    auto record = std::make_shared<ObjectivesSaveData>();
    record->completedObjectives = CompletedObjectives;
    ObjectivesSaver saver(id);
    saver.Save(record, std::move(onComplete), {});
}
