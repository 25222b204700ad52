#pragma once
#include "meta/achievements/TuskvaleAchievementCompleter.h"
#include "persistence/user/PlayerDataSaver.h"

namespace achievementkinds {

// The completer of a kind measured on the player's statistics: on its statistic's event (whose values
// it ignores) and whenever the achievements screen asks, it loads the statistics record and measures.
class PlayerStatisticCompleter : public TuskvaleAchievementCompleter {
public:
    using TuskvaleAchievementCompleter::TuskvaleAchievementCompleter;
    void CalculateProgress(ProgressCallback callback, Error error) override;

protected:
    static PlayerDataSaver& Statistics();
    // The fraction, through UpdateProgress.
    virtual float Measure(const PlayerDataSaveData_v1& record) = 0;
    template <class... A>
    void Follow(engine::Event<A...>& event) {
        event.Subscribe(Life().Guard([this](auto&&...) { TryToComplete(); }));
    }
};

}  // namespace achievementkinds
