#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/SaveDataBase.h"
#include "persistence/savers/DocumentSaver.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"

// Today's draw of shop skins: the container ids (slot 0 first), when they were drawn and when the
// player last paid to skip the wait.
struct DailySkinsSaveData : Utilities::Saves::SaveDataBase {
    static constexpr std::string_view TypeName = "DailySkinsManager+SaveData";
    static constexpr std::string_view VersionTag = "daily_skins_save";
    // How long a draw lasts, and the cool-down of the skip.
    static constexpr double PeriodSeconds = 10.0;

    std::optional<std::vector<std::string>> currentSkinsIds = std::vector<std::string>{};
    engine::DateTime lastUtcTime;
    engine::DateTime lastSkipUtcTime;

    // The record of a player who has none: no draw, both times at year 1, so it is expired and the
    // skip is available.
    static std::shared_ptr<DailySkinsSaveData> Default();

    float RemainingTime() const;
    float SkipRemainingTime() const;
    bool AreCurrentSkinsExpired() const;
    bool IsSkipTimeAvailable() const;

    template <class V>
    void Fields(V& v) {
        v("currentSkinsIds", currentSkinsIds);
        v("lastUtcTime", lastUtcTime);
        v("lastSkipUtcTime", lastSkipUtcTime);
        SaveDataBase::Fields(v);
    }
};

// Three skin lines offered at a time, drawn again at the end of every period by a loop on real time
// (it runs while the game is paused and while the shop is closed). Slot 0 may carry the featured line
// that the remote configuration names; the configuration can also exclude lines. The wait can be
// skipped for gems once per cool-down.
class DailySkinsManager : public Utilities::Saves::DocumentSaver<DailySkinsSaveData> {
public:
    using SaveData = DailySkinsSaveData;
    using RecordCallback = std::function<void(Record)>;
    using Callback = std::function<void()>;

    static constexpr int SlotCount = 3;
    static constexpr int SkipWaitPrice = 120;

    DailySkinsManager();
    static DailySkinsManager& Instance();
    // Stops the loop and drops the instance and every static (the engine's reset).
    static void Reset();

    static inline std::string FeaturedSkinId;
    static inline std::vector<std::string> ExcludedSkins;
    static inline engine::RoutineHandle CurrentDailySkinsLoopRoutine;
    static inline engine::Event<> OnDailySkinsChanged;
    static inline engine::Event<> OnSkipUsed;

    // The cached record; null until it was loaded once.
    static Record CurrentData();
    // Its ids; empty without a record or a draw.
    static std::vector<std::string> CurrentSkinsId();

    // Reads the remote configuration (waiting for its first answer), applies the featured line and
    // starts the loop.
    static void Initialize(RecordCallback callback);
    static void SetFeaturedSkin(Callback callback, Callback errorCallback);
    static void GetDailySkinsLoop(RecordCallback callback);
    // The record, drawn again first when its draw has expired.
    static void GetDailySkins(RecordCallback callback, Callback errorCallback);
    static void SetNewDailySkins(RecordCallback callback, Callback errorCallback, bool alsoResetSkipTime);
    // A new draw at once for SkipWaitPrice gems; refused during the cool-down.
    static void UseSkipBtn(Callback callback, Callback errorCallback);
    static std::vector<std::string> GetRandomSkins(int maxSkins);

    // A change of user: the loop stops until the shop is opened again.
    void Reload() override;

private:
    static engine::Routine WaitAndDrawAgain(float seconds);
    void Change(std::function<void(SaveData&)> change, RecordCallback onSaved, Callback onError);
};
