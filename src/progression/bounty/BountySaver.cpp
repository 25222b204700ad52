/*
 * Keeps bounty progress in one saved record and raises events about it once a save has succeeded.
 * Most operations check the loaded record first and then go through Change, which edits it in
 * place, saves it, and puts the old content back if the save fails. ResetAll instead saves a new
 * record. Beside the record stands a set of completed ids for quick lookup, built on the first
 * load and kept in step with the record's list by hand.
 */
#include "progression/bounty/BountySaver.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "persistence/SaveKeys.h"
#include "platform/core/Log.h"

using Utilities::Saves::CallIfSet;

BountySaver::BountySaver() : DocumentSaver(SaveKeys::BountyManager) {}

void BountySaver::Load(LoadCallback onDone, ErrorCallback onError) {
    DocumentSaver::Load(Life().Guard([this, onDone](Record record) {
        // Built once and not refreshed by later loads, so code that adds to the record's completed
        // list has to add to the set too.
        if (!completedBuilt_) {
            completed_ = {record->completedBounties.begin(), record->completedBounties.end()};
            completedBuilt_ = true;
        }
        CallIfSet(onDone, std::move(record));
    }),
                        std::move(onError));
}

// The set goes together with the cached record; clearing the flag makes the next Load rebuild it
// from the record it receives.
void BountySaver::ClearCache() {
    completed_.clear();
    completedBuilt_ = false;
    DocumentSaver::ClearCache();
}

// `change` edits the record before the save and `afterSave` runs only when the save succeeds, so
// events belong in the second. `onError` serves a failed load and a failed save alike.
void BountySaver::Change(std::function<void(SaveData_v1&)> change,
                         std::function<void(const SaveData_v1&)> afterSave, DoneCallback callback,
                         ErrorCallback onError) {
    Load(Life().Guard([this, change, afterSave, callback, onError](Record record) {
        // A full copy, taken before the edit, because `change` writes straight into the loaded
        // record. The error handler below restores from it and touches only what it captured, not
        // this object.
        SaveData_v1 previous = *record;
        change(*record);
        Save(record, Life().Guard([record, afterSave, callback] {
            // Events go out before the caller's callback, so listeners have already reacted when
            // the caller continues.
            afterSave(*record);
            CallIfSet(callback);
        }),
             // The cached record keeps agreeing with the stored one.
             [record, previous = std::move(previous), onError]() mutable {
                 *record = std::move(previous);
                 CallIfSet(onError);
             });
    }),
         onError);
}

void BountySaver::SetCurrentWorld(int32_t worldIndex, DoneCallback callback, ErrorCallback onError) {
    Load(Life().Guard([this, worldIndex, callback, onError](Record record) {
        // Choosing the current world again counts as done without a save or an event, and keeps
        // the offers and the current bounty.
        if (record->currentWorldIndex == worldIndex) return CallIfSet(callback);
        // Read before Change, which overwrites the field in this same record.
        const int32_t old = record->currentWorldIndex;
        Change(
            [worldIndex](SaveData_v1& r) {
                r.currentWorldIndex = worldIndex;
                // The unlocked world only rises here: with 3 unlocked, going to world 1 leaves 3,
                // while going to world 4 makes it 4.
                r.unlockedWorldIndex = std::max(r.unlockedWorldIndex, worldIndex);
                // The current bounty and the offers are places within one world's list, so they
                // would point at other bounties in the new world.
                r.currentBountyIndex = -1;
                r.remainingBountyTries = 0;
                r.availableBounties.clear();
            },
            [this, old, worldIndex](const SaveData_v1&) {
                OnWorldChange.Invoke(old, worldIndex);
                OnCurrentBountyChanged.Invoke(worldIndex, -1);
            },
            callback, onError);
    }),
         onError);
}

void BountySaver::SetAvailableBounties(std::vector<int32_t> availableBounties, DoneCallback callback,
                                       ErrorCallback onError) {
    Change(
        [availableBounties](SaveData_v1& r) {
            // New offers mean a new choice, so the current bounty and its tries are dropped in the
            // same save.
            r.currentBountyIndex = -1;
            r.remainingBountyTries = 0;
            r.availableBounties = availableBounties;
        },
        [this](const SaveData_v1& r) { OnAvailableBountiesChange.Invoke(r.availableBounties); }, callback,
        onError);
}

void BountySaver::SetCurrentBounty(int32_t bountyIndex, int32_t tries, DoneCallback callback,
                                   ErrorCallback onError) {
    Change(
        [bountyIndex, tries](SaveData_v1& r) {
            // The index is a place in the current world's list, not a position among the offers.
            r.currentBountyIndex = bountyIndex;
            r.remainingBountyTries = tries;
            r.availableBounties.clear();
        },
        [this, bountyIndex](const SaveData_v1& r) {
            OnCurrentBountyChanged.Invoke(r.currentWorldIndex, bountyIndex);
        },
        callback, onError);
}

void BountySaver::FailBounty(DoneCallback callback, ErrorCallback onError) {
    Load(Life().Guard([this, callback, onError](Record record) {
        // A count below zero (an edited document) is no try left either.
        if (record->remainingBountyTries <= 0) return CallIfSet(callback);
        // Kept for the event, since the last try replaces the stored index with -1.
        const int32_t failed = record->currentBountyIndex;
        Change(
            [](SaveData_v1& r) {
                r.remainingBountyTries -= 1;
                // Going from 2 tries to 1 keeps the bounty current; going from 1 to 0 ends it.
                if (r.remainingBountyTries == 0) r.currentBountyIndex = -1;
            },
            [this, failed](const SaveData_v1& r) {
                // The arguments are the bounty's index and the tries left, with no world, unlike
                // the other events that carry two numbers. The change event follows even when a
                // try remains and the bounty stays the same.
                OnCurrentBountyFail.Invoke(failed, r.remainingBountyTries);
                OnCurrentBountyChanged.Invoke(r.currentWorldIndex, r.currentBountyIndex);
            },
            callback, onError);
    }),
         onError);
}

void BountySaver::CompleteBounty(DoneCallback callback, ErrorCallback onError) {
    Load(Life().Guard([this, callback, onError](Record record) {
        if (record->currentBountyIndex < 0) {
            engine::Log::Warning("A bounty was completed while none is current; nothing is recorded");
            return CallIfSet(callback);
        }
        // Taken before Change, which sets the current index to -1.
        const BountyId id{record->currentWorldIndex, record->currentBountyIndex};
        // The set is ready because Load builds it before calling back. The answer is fixed once
        // and used both for the record's list and for the set, so the two get the id together or
        // not at all.
        const bool isNew = !completed_.contains(id);
        Change(
            [id, isNew](SaveData_v1& r) {
                r.currentBountyIndex = -1;
                r.remainingBountyTries = 0;
                r.availableBounties.clear();
                if (isNew) r.completedBounties.push_back(id);
            },
            [this, id, isNew](const SaveData_v1& r) {
                if (isNew) {
                    // Added only after the save, so a failed save, which restores the record's
                    // list, leaves the set in agreement with it.
                    completed_.insert(id);
                    OnNewBountyCompleted.Invoke(id.worldIndex, id.index);
                }
                // Raised for repeats too. A first completion raises three events in the order new,
                // completed, changed; a repeat raises the last two.
                OnBountyCompleted.Invoke(id.worldIndex, id.index);
                OnCurrentBountyChanged.Invoke(r.currentWorldIndex, -1);
            },
            callback, onError);
    }),
         onError);
}

void BountySaver::ResetAll(DoneCallback callback, ErrorCallback onError) {
    Load(Life().Guard([this, callback, onError](Record record) {
        const int32_t old = record->currentWorldIndex;
        // The loaded record is not edited here, so a failed save needs no restoring.
        Save(std::make_shared<SaveData_v1>(), Life().Guard([this, old, callback] {
            completed_.clear();
            // Raised even when the world was already 0.
            OnWorldChange.Invoke(old, 0);
            OnCurrentBountyChanged.Invoke(0, -1);
            CallIfSet(callback);
        }),
             onError);
    }),
         onError);
}

void BountySaver::PutBackWorld(const SaveData_v1& before, DoneCallback callback, ErrorCallback onError) {
    Load(Life().Guard([this, before, callback, onError](Record record) {
        const int32_t now = record->currentWorldIndex;
        Change(
            [before](SaveData_v1& r) {
                // The completed list is left out on purpose of the copy back: bounties completed
                // since `before` stay completed, and the set needs no rebuild.
                r.currentWorldIndex = before.currentWorldIndex;
                r.unlockedWorldIndex = before.unlockedWorldIndex;
                r.currentBountyIndex = before.currentBountyIndex;
                r.remainingBountyTries = before.remainingBountyTries;
                r.availableBounties = before.availableBounties;
            },
            [this, now](const SaveData_v1& r) {
                // The world event is skipped when the world did not move; the bounty event is
                // raised either way, since the current bounty may have been put back.
                if (now != r.currentWorldIndex) OnWorldChange.Invoke(now, r.currentWorldIndex);
                OnCurrentBountyChanged.Invoke(r.currentWorldIndex, r.currentBountyIndex);
            },
            callback, onError);
    }),
         onError);
}
