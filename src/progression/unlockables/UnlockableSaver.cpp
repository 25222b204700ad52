/*
 * Keeps the unlocked ids twice: as the ordered list in the saved record and as a set in memory for
 * quick lookups. Every query or change first goes through Load, which fills the set if needed, and
 * then works in the callback. A change builds a new list, saves it through SaveList, and only
 * after that updates the set, fires the event and calls the caller back. UnlockablesManager holds
 * the one shared instance.
 */
#include "progression/unlockables/UnlockableSaver.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "persistence/SaveKeys.h"
#include "platform/core/Engine.h"

using Utilities::Saves::CallIfSet;

UnlockableSaver::UnlockableSaver() : DocumentSaver(SaveKeys::Unlockables) {}

void UnlockableSaver::Load(LoadCallback onDone, ErrorCallback onError) {
    DocumentSaver::Load(Life().Guard([this, onDone](Record record) {
        // Later loads leave the set alone, since Unlock and Lock keep it up to date themselves. It
        // is filled before onDone runs, so the callbacks below can rely on it.
        if (!filled_) {
            unlockables_ = {record->List.begin(), record->List.end()};
            filled_ = true;
        }
        CallIfSet(onDone, std::move(record));
    }),
                        std::move(onError));
}

void UnlockableSaver::IsUnlocked(const std::string& id, std::function<void(bool)> callback,
                                 ErrorCallback error) {
    Load(Life().Guard([this, id, callback](Record) { CallIfSet(callback, unlockables_.contains(id)); }),
         std::move(error));
}

void UnlockableSaver::Unlock(const std::string& id, DoneCallback callback, ErrorCallback error) {
    Load(Life().Guard([this, id, callback, error](Record record) {
        // A copy, so the record's own list is not touched before SaveField.
        std::vector<std::string> list = record->List;
        list.push_back(id);
        SaveList(
            record, std::move(list),
            [this, id] {
                // The set changes before the event, so a handler that reads Unlockables() already
                // finds the id.
                unlockables_.insert(id);
                OnUnlock.Invoke(id);
            },
            callback, error);
    }),
         error);
}

void UnlockableSaver::Unlock(const std::vector<std::string>& ids, DoneCallback callback,
                             ErrorCallback error) {
    Load(Life().Guard([this, ids, callback, error](Record record) {
        std::vector<std::string> list = record->List;
        std::vector<std::string> added;
        for (const std::string& id : ids) {
            // With a set of {a} and ids a, b, c, only b and c are appended and announced. If
            // nothing is new, the unchanged list is still saved and the callback still runs.
            if (unlockables_.contains(id)) continue;
            list.push_back(id);
            added.push_back(id);
        }
        SaveList(
            record, std::move(list),
            [this, added] {
                for (const std::string& id : added) {
                    // Inserted and announced one by one: the handler called for b does not see c
                    // in the set yet.
                    unlockables_.insert(id);
                    OnUnlock.Invoke(id);
                }
            },
            callback, error);
    }),
         error);
}

void UnlockableSaver::Lock(const std::string& id, DoneCallback callback, ErrorCallback error) {
    Load(Life().Guard([this, id, callback, error](Record record) {
        std::vector<std::string> list = record->List;
        // The check matters because erasing end() is undefined behaviour.
        if (auto it = std::ranges::find(list, id); it != list.end()) list.erase(it);
        SaveList(
            record, std::move(list),
            [this, id] {
                unlockables_.erase(id);
                OnLock.Invoke(id);
            },
            callback, error);
    }),
         error);
}

// Runs afterSave before the caller's callback, so the caller finds the set and the event's effects
// in place. afterSave must not be empty, as it is called unchecked; callback may be.
void UnlockableSaver::SaveList(const Record& record, std::vector<std::string> list,
                               std::function<void()> afterSave, DoneCallback callback, ErrorCallback error) {
    SaveField(record, &SaveData_v1::List, std::move(list), Life().Guard([afterSave, callback] {
        afterSave();
        CallIfSet(callback);
    }),
              std::move(error));
}

void UnlockableSaver::ClearCache() {
    unlockables_.clear();
    // Without this the next Load would skip the refill and the set would stay empty.
    filled_ = false;
    DocumentSaver::ClearCache();
}

namespace {
// Never destroyed at exit (its saver unsubscribes from the user root's event); the engine's reset
// empties it.
std::unique_ptr<UnlockablesManager>& Slot() {
    // The comma operator ties the two together: the reset step is registered once, when the slot
    // is first made.
    static auto& slot = (engine::Engine::AddResetStep([] { UnlockablesManager::Reset(); }),
                         *new std::unique_ptr<UnlockablesManager>);
    return slot;
}
}  // namespace

UnlockablesManager& UnlockablesManager::Instance() {
    auto& slot = Slot();
    // Also true after a Reset, which destroys the old saver; a reference kept from before it must
    // not be used again.
    if (!slot) slot = std::make_unique<UnlockablesManager>();
    return *slot;
}

void UnlockablesManager::Reset() {
    Slot().reset();
}
