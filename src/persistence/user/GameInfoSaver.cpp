/*
 * Binds the flag record to its key and sets the flag by loading, changing and saving the shared
 * cached record.
 */
#include "persistence/user/GameInfoSaver.h"

#include "persistence/SaveKeys.h"
#include "persistence/savers/LazyInstance.h"

GameInfoSaver& GameInfoSaver::Instance() {
    return Utilities::Saves::LazyInstance<GameInfoSaver>::Instance();
}

void GameInfoSaver::Reset() {
    Utilities::Saves::LazyInstance<GameInfoSaver>::Reset();
}

GameInfoSaver::GameInfoSaver() : DocumentSaver(SaveKeys::GameInfo) {}

void GameInfoSaver::SetRecoverData(DoneCallback callback, ErrorCallback error) {
    Load(Life().Guard([this, callback, error](Record record) {
        // If this save fails, SaveField puts the earlier value back before calling error, so the
        // cached flag does not claim a conversion that was not stored.
        SaveField(record, &SaveData_v1::dataHasBeenRecovered, true, callback, error);
    }),
         error);
}
