#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>

#include "persistence/SaveDataBase.h"
#include "persistence/savers/DocumentSaver.h"
#include "platform/core/DateTime.h"

// The player's revive counters: when the last free and ad revives were used, the paid revives since
// the last free one (persisting across matches), and this match's revives by kind (reset with every
// match).
struct RevivesSaveData_v1 : Utilities::Saves::SaveDataBase {
    static constexpr std::string_view TypeName = "RevivesSaver+SaveData_v1";
    static constexpr std::string_view VersionTag = "revives_saver_1";
    engine::DateTime lastFreeReviveTime{1980, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc};
    engine::DateTime lastAdReviveTime{1980, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc};
    int32_t revivesSinceFreeRevive = std::numeric_limits<int32_t>::max();
    int32_t totalAttemps = 0;
    int32_t attempsWithGems = 0;
    int32_t attempsWithAds = 0;
    int32_t attempsWithFree = 0;

    // Seconds from the stored time to now (UTC).
    double TimeSinceLastFreeRevive() const;
    double TimeSinceLastAdRevive() const;

    template <class V>
    void Fields(V& v) {
        v("lastFreeReviveTime", lastFreeReviveTime);
        v("lastAdReviveTime", lastAdReviveTime);
        v("revivesSinceFreeRevive", revivesSinceFreeRevive);
        v("totalAttemps", totalAttemps);
        v("attempsWithGems", attempsWithGems);
        v("attempsWithAds", attempsWithAds);
        v("attempsWithFree", attempsWithFree);
        SaveDataBase::Fields(v);
    }
};

// The saver of the record "engagement_revives". Each operation loads the record, changes it, saves it
// and then calls back; a failed save puts the cached record back as it was.
class RevivesSaver : public Utilities::Saves::DocumentSaver<RevivesSaveData_v1> {
public:
    using SaveData_v1 = RevivesSaveData_v1;
    RevivesSaver();

    void UseFree(DoneCallback done, ErrorCallback error);
    void UseAd(DoneCallback done, ErrorCallback error);
    void UseGems(DoneCallback done, ErrorCallback error);
    // The per-match reset.
    void BountyEnd(DoneCallback done, ErrorCallback error);
    void BountyStart(DoneCallback done, ErrorCallback error) { BountyEnd(std::move(done), std::move(error)); }
    void ResetAttemps(DoneCallback done, ErrorCallback error);
    void SetFreeTimestamp(DoneCallback done, ErrorCallback error);

private:
    void Change(std::function<void(SaveData_v1&)> change, DoneCallback done, ErrorCallback error);
};
