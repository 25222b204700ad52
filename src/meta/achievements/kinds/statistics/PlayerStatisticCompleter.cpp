/*
 * Loads the player's statistics record and hands it to the derived completer's Measure, passing
 * the resulting fraction to the caller.
 */
#include "meta/achievements/kinds/statistics/PlayerStatisticCompleter.h"

#include "persistence/user/PlayerDataManager.h"

namespace achievementkinds {

PlayerDataSaver& PlayerStatisticCompleter::Statistics() {
    return PlayerDataManager::Instance().Saver;
}

void PlayerStatisticCompleter::CalculateProgress(ProgressCallback callback, Error error) {
    Statistics().Load(Life().Guard([this, callback](PlayerDataSaver::Record record) {
        // Measure runs even without a callback, since it also goes through UpdateProgress.
        const float progress = Measure(*record);
        if (callback) callback(progress);
    }),
                      std::move(error));
}

}  // namespace achievementkinds
