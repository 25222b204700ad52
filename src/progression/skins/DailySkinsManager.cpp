/*
 * Keeps a saved draw of skins fresh and lets the player replace it early. Initialize stores the
 * configured lines, puts the featured one into an existing draw and starts the loop: GetDailySkins
 * loads the record and draws again if it has expired, then WaitAndDrawAgain sleeps for the time
 * left and starts over. Changes to the record go through Change, which loads, edits a copy and
 * saves. The configured lines, the loop's handle and the events are static and outlive a change of
 * user, while the record belongs to the single instance.
 */
#include "progression/skins/DailySkinsManager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "app/RoutineExecuter.h"
#include "app/services/RemoteConfigManager.h"
#include "persistence/SaveKeys.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/skins/SkinsDB.h"
#include "progression/skins/SkinsUserManager.h"

using Utilities::Saves::CallIfSet;

namespace {

double SecondsSince(const engine::DateTime& time) {
    return (engine::DateTime::UtcNow() - time).TotalSeconds();
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

// Every piece between commas, empty ones too, trimmed.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    // "a, b,,c" gives "a", "b", "" and "c". An empty text gives one empty piece, which as an
    // exclusion matches no line that has an id.
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        pieces.push_back(
            Trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) return pieces;
        start = comma + 1;
    }
}

bool Holds(const std::vector<std::string>& list, const std::string& id) {
    return std::ranges::find(list, id) != list.end();
}

bool CatalogueHas(const std::string& id) {
    auto db = SkinsUserManager::DB();
    // The empty id is refused first, so a configuration without a featured line never matches,
    // even if the catalogue held a line with no id.
    if (!db || id.empty()) return false;
    return std::ranges::any_of(db->Purchasables(), [&](const auto& line) { return line && line->id == id; });
}

std::unique_ptr<DailySkinsManager>& Slot() {
    // Never destroyed at exit (its saver unsubscribes from the user root's event); the engine's reset
    // empties it.
    static auto& slot = (engine::Engine::AddResetStep([] { DailySkinsManager::Reset(); }),
                         *new std::unique_ptr<DailySkinsManager>);
    return slot;
}

}  // namespace

std::shared_ptr<DailySkinsSaveData> DailySkinsSaveData::Default() {
    auto record = std::make_shared<DailySkinsSaveData>();
    record->saveId = std::string(DefaultId);
    record->currentSkinsIds.reset();
    record->lastUtcTime = engine::DateTime{};
    record->lastSkipUtcTime = engine::DateTime{};
    return record;
}

// A draw made 4 seconds ago has 10 - 4 = 6 seconds left. The result turns negative once the period
// is over.
float DailySkinsSaveData::RemainingTime() const {
    return static_cast<float>(PeriodSeconds - SecondsSince(lastUtcTime));
}

float DailySkinsSaveData::SkipRemainingTime() const {
    return static_cast<float>(PeriodSeconds - SecondsSince(lastSkipUtcTime));
}

bool DailySkinsSaveData::AreCurrentSkinsExpired() const {
    return SecondsSince(lastUtcTime) >= PeriodSeconds;
}

bool DailySkinsSaveData::IsSkipTimeAvailable() const {
    return SecondsSince(lastSkipUtcTime) >= PeriodSeconds;
}

DailySkinsManager::DailySkinsManager() : DocumentSaver(SaveKeys::DailySkins, &SaveData::Default) {}

DailySkinsManager& DailySkinsManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<DailySkinsManager>();
    return *slot;
}

void DailySkinsManager::Reset() {
    // The sleeping routine goes first: if it woke after the slot was emptied, it would create a
    // new instance through Instance().
    RoutineExecuter::Stop(CurrentDailySkinsLoopRoutine);
    CurrentDailySkinsLoopRoutine = {};
    FeaturedSkinId.clear();
    ExcludedSkins.clear();
    OnDailySkinsChanged.Clear();
    OnSkipUsed.Clear();
    Slot().reset();
}

DailySkinsManager::Record DailySkinsManager::CurrentData() {
    return Instance().Cache();
}

std::vector<std::string> DailySkinsManager::CurrentSkinsId() {
    Record data = CurrentData();
    // Both a missing record and a record whose list is unset come out as an empty list, so callers
    // need no null check.
    return data && data->currentSkinsIds ? *data->currentSkinsIds : std::vector<std::string>{};
}

void DailySkinsManager::Initialize(RecordCallback callback) {
    RemoteConfigManager::GetConfig([callback](const RemoteConfigManager::ConfigResponse&) {
        const std::string featured = RemoteConfigManager::GetString("featuredSkin", "");
        const std::string excluded = RemoteConfigManager::GetString("excludedSkins", "");
        engine::Log::Info(fmt::format("Fearued skin: {}", featured));
        engine::Log::Info(fmt::format("Excluded skin: {}", excluded));
        // Both statics must be set before SetFeaturedSkin runs, because it and the draws that
        // follow read them. The loop starts from its callback, so the featured line is saved
        // before the record is checked for expiry.
        FeaturedSkinId = featured;
        ExcludedSkins = SplitAtCommas(excluded);
        SetFeaturedSkin([callback] { GetDailySkinsLoop(callback); }, {});
    });
}

void DailySkinsManager::SetFeaturedSkin(Callback callback, Callback errorCallback) {
    if (FeaturedSkinId.empty()) {
        // Nothing to store, but the callback still has to run: Initialize starts the loop from it.
        CallIfSet(callback);
        return;
    }
    Instance().Change(
        [](SaveData& record) {
            // Only an existing draw has a slot 0 to overwrite. A record without one is left as it
            // is, and GetRandomSkins puts the featured line first when the draw is made.
            if (CatalogueHas(FeaturedSkinId) && record.currentSkinsIds && !record.currentSkinsIds->empty())
                record.currentSkinsIds->front() = FeaturedSkinId;
        },
        [callback](Record) { CallIfSet(callback); }, std::move(errorCallback));
}

void DailySkinsManager::GetDailySkinsLoop(RecordCallback callback) {
    GetDailySkins(
        [callback](Record record) {
            // A loop started earlier may still be asleep; stopping it keeps one wake-up pending
            // however often this is called. The remaining time is read before the record is moved
            // into the callback.
            RoutineExecuter::Stop(CurrentDailySkinsLoopRoutine);
            CurrentDailySkinsLoopRoutine =
                RoutineExecuter::Execute(WaitAndDrawAgain(record->RemainingTime()));
            CallIfSet(callback, std::move(record));
        },
        {});
}

engine::Routine DailySkinsManager::WaitAndDrawAgain(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    // This routine is over: the next wake-up must not stop it while it still runs.
    CurrentDailySkinsLoopRoutine = {};
    // Waking does not force a draw. GetDailySkins checks the expiry again, so a wake-up that comes
    // too early just sleeps for the rest.
    GetDailySkinsLoop({});
}

void DailySkinsManager::GetDailySkins(RecordCallback callback, Callback errorCallback) {
    Instance().Load(
        [callback, errorCallback](Record record) {
            // The false leaves the skip's cool-down untouched, since a draw that ran out by itself
            // uses no skip.
            if (record->AreCurrentSkinsExpired())
                SetNewDailySkins(callback, errorCallback, false);
            else
                CallIfSet(callback, std::move(record));
        },
        errorCallback);
}

void DailySkinsManager::SetNewDailySkins(RecordCallback callback, Callback errorCallback,
                                         bool alsoResetSkipTime) {
    Instance().Change(
        [alsoResetSkipTime](SaveData& record) {
            record.currentSkinsIds = GetRandomSkins(SlotCount);
            // One reading of the clock serves both times, so after a skip the draw and the
            // cool-down run out together.
            record.lastUtcTime = engine::DateTime::UtcNow();
            if (alsoResetSkipTime) record.lastSkipUtcTime = record.lastUtcTime;
        },
        [callback, alsoResetSkipTime](Record record) {
            // The caller comes before the listeners: when the loop asked for the draw, its next
            // wake-up is already set by the time the events fire.
            CallIfSet(callback, std::move(record));
            OnDailySkinsChanged.Invoke();
            if (alsoResetSkipTime) OnSkipUsed.Invoke();
        },
        std::move(errorCallback));
}

// The running loop is not restarted here. With a draw at second 0 and a skip at second 6, it wakes
// at 10, finds a draw 4 seconds old and sleeps 6 more.
void DailySkinsManager::UseSkipBtn(Callback callback, Callback errorCallback) {
    Instance().Load(
        [callback, errorCallback](Record record) {
            // Checked before anything changes, so a refusal costs neither the current draw nor
            // gems.
            if (!record->IsSkipTimeAvailable()) {
                engine::Log::Info("The daily skins cannot be skipped again yet");
                CallIfSet(errorCallback);
                return;
            }
            // The new draw is granted first, the gems are charged second.
            SetNewDailySkins(
                [callback, errorCallback](Record) {
                    auto* gems = UserInfo::GemsManagement();
                    if (!gems) {
                        CallIfSet(errorCallback);
                        return;
                    }
                    gems->RemoveMoney(
                        mpz_class(SkipWaitPrice), [callback](const mpz_class&) { CallIfSet(callback); },
                        [errorCallback] { CallIfSet(errorCallback); });
                },
                errorCallback, true);
        },
        errorCallback);
}

std::vector<std::string> DailySkinsManager::GetRandomSkins(int maxSkins) {
    std::vector<std::string> list;
    auto db = SkinsUserManager::DB();
    if (!db) return list;
    const auto& lines = db->Purchasables();
    // The configured line needs only to be in the catalogue: neither ExcludedSkins nor
    // canBeFeatured is asked about it.
    const bool featured = CatalogueHas(FeaturedSkinId);
    if (featured) list.push_back(FeaturedSkinId);
    for (int i = 0; i < maxSkins; ++i) {
        if (i == 0 && featured) continue;
        // Slot 0 takes only lines that can be featured and the later slots only lines that cannot,
        // so the two groups never compete for a slot.
        auto qualifies = [&](const SkinsPurchasableInfo& line) {
            return line.id != SkinsDB::DefaultPurchasableId && !Holds(ExcludedSkins, line.id) &&
                   line.canBeFeatured == (i == 0);
        };
        // A slot no line qualifies for stays out of the draw, so the draw always ends.
        if (std::ranges::none_of(lines, [&](const auto& line) { return line && qualifies(*line); })) continue;
        int duplicates = 0;
        while (true) {
            const auto& line =
                lines[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lines.size())))];
            // Picks that do not qualify are thrown away without counting as refusals. The check
            // above guarantees that a qualifying line exists.
            if (!line || !qualifies(*line)) continue;
            // A repeat is taken only after eleven refusals, when the catalogue offers nothing else.
            if (duplicates > 10) {
                list.push_back(line->id);
                break;
            }
            // With a single candidate that is already listed, picks 1 to 11 raise this to 11 and
            // the twelfth is accepted as a repeat.
            ++duplicates;
            if (Holds(list, line->id)) continue;
            list.push_back(line->id);
            break;
        }
    }
    return list;
}

void DailySkinsManager::Reload() {
    // Stopped before the reload, so that a wake-up meant for the previous user's draw does not act
    // on the next user's record.
    RoutineExecuter::Stop(CurrentDailySkinsLoopRoutine);
    CurrentDailySkinsLoopRoutine = {};
    engine::Log::Info("The daily skins loop was stopped: the user's store changed");
    DocumentSaver::Reload();
}

void DailySkinsManager::Change(std::function<void(SaveData&)> change, RecordCallback onSaved,
                               Callback onError) {
    Load(Life().Guard([this, change, onSaved, onError](Record record) {
        // A copy: the cache takes the change only once the store has it.
        auto next = std::make_shared<SaveData>(*record);
        change(*next);
        // onSaved receives the same object that was saved, so callers see the change without
        // loading again.
        Save(next, Life().Guard([next, onSaved] { CallIfSet(onSaved, next); }), onError);
    }),
         onError);
}
