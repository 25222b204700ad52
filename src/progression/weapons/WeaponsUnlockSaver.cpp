/*
 * Keeps the ids of singly unlocked weapons in one record, which the operations load before reading
 * or extending it. Unlock changes a copy and saves that, then raises OnWeaponUnlocked before
 * calling onDone. The device and cloud stores use the same file name.
 */
#include "progression/weapons/WeaponsUnlockSaver.h"

#include <algorithm>
#include <utility>

#include "persistence/SavesFileNames.h"

using Utilities::Saves::CallIfSet;

std::string WeaponsUnlockSaver::Local::FileName() {
    return SavesFileNames::Weapons;
}

std::string WeaponsUnlockSaver::Cloud::FileName() {
    return SavesFileNames::Weapons;
}

void WeaponsUnlockSaver::Unlock(const std::string& id, DoneCallback onDone, ErrorCallback onError) {
    Load(Life().Guard([this, id, onDone, onError](Record record) {
        // This check keeps the list free of duplicates: a second unlock of an id succeeds at once,
        // with no save and no event.
        if (std::ranges::find(record->unlockedWeapons, id) != record->unlockedWeapons.end()) {
            CallIfSet(onDone);
            return;
        }
        // A copy: the cache takes the new id only once the store has it.
        auto next = std::make_shared<SaveData>(*record);
        next->unlockedWeapons.push_back(id);
        // A failed save goes to onError, and the event is not raised.
        Save(next, Life().Guard([this, id, onDone] {
            OnWeaponUnlocked.Invoke(id);
            CallIfSet(onDone);
        }),
             onError);
    }),
         onError);
}

void WeaponsUnlockSaver::IsUnlocked(const std::string& id, std::function<void(bool)> onDone,
                                    ErrorCallback onError) {
    // Needs no guard, as the reply captures the id and the callback but not the saver.
    Load(
        [id, onDone](Record record) {
            CallIfSet(onDone,
                      std::ranges::find(record->unlockedWeapons, id) != record->unlockedWeapons.end());
        },
        std::move(onError));
}

void WeaponsUnlockSaver::GetUnlockedWeapons(std::function<void(const std::vector<std::string>&)> onDone,
                                            ErrorCallback onError) {
    Load([onDone](Record record) { CallIfSet(onDone, record->unlockedWeapons); }, std::move(onError));
}
