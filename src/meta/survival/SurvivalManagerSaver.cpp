/*
 * Reads and changes the stored survival coordinates. Both getters load the record and pass on
 * three of its numbers; both setters wrap their edit in a function that Change applies to a loaded
 * copy and saves. Coordinates are not compared with the catalogue here, which is why
 * SurvivalManager resolves them after reading.
 */
#include "meta/survival/SurvivalManagerSaver.h"

#include <utility>

#include "persistence/SavesFileNames.h"

using Utilities::Saves::CallIfSet;

std::string SurvivalManagerSaver::Local::FileName() {
    return SavesFileNames::SurvivalManager;
}

std::string SurvivalManagerSaver::Cloud::FileName() {
    return SavesFileNames::SurvivalManager;
}

void SurvivalManagerSaver::GetCurrentLevel(CoordinatesCallback onDone, ErrorCallback onError) {
    Load(
        [onDone](Record record) {
            CallIfSet(onDone, record->currentWorldIndex, record->currentSectionIndex,
                      record->currentLevelIndex);
        },
        std::move(onError));
}

void SurvivalManagerSaver::GetUnlockedLevel(CoordinatesCallback onDone, ErrorCallback onError) {
    Load(
        [onDone](Record record) {
            CallIfSet(onDone, record->unlockedWorldIndex, record->unlockedSectionIndex,
                      record->unlockedLevelIndex);
        },
        std::move(onError));
}

void SurvivalManagerSaver::ChangeCurrent(int32_t world, int32_t section, int32_t level, DoneCallback onDone,
                                         ErrorCallback onError) {
    // Captures the coordinates by value, as the edit runs only when the load has answered.
    Change([=](Data& data) { data.SetCurrent(world, section, level); }, std::move(onDone),
           std::move(onError));
}

void SurvivalManagerSaver::Unlock(int32_t world, int32_t section, int32_t level, bool alsoUpdateCurrent,
                                  DoneCallback onDone, ErrorCallback onError) {
    Change(
        [=](Data& data) {
            // Moves forward only, while SetCurrent may go back: with (1, 0, 2) unlocked, a call
            // with (0, 1, 3) leaves the unlocked level alone, yet can still make (0, 1, 3)
            // current.
            data.Unlock(world, section, level);
            if (alsoUpdateCurrent) data.SetCurrent(world, section, level);
        },
        std::move(onDone), std::move(onError));
}

void SurvivalManagerSaver::Change(std::function<void(Data&)> change, DoneCallback onDone,
                                  ErrorCallback onError) {
    // A failed load goes straight to onError, with nothing changed or saved.
    Load(Life().Guard([this, change, onDone, onError](Record record) {
        auto copy = std::make_shared<Data>(*record);
        change(*copy);
        Save(copy, onDone, onError);
    }),
         onError);
}
