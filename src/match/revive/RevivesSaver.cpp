/*
 * Applies each counter update as a small function handed to Change, which loads the record, edits
 * it in place and saves it. The operations differ only in the fields they touch, so the handling
 * of failures sits in one place.
 */
#include "match/revive/RevivesSaver.h"

#include <utility>

#include "persistence/SaveKeys.h"

using Utilities::Saves::CallIfSet;

double RevivesSaveData_v1::TimeSinceLastFreeRevive() const {
    // A new record starts in 1980, so its result is far above a day and the first free revive is
    // not held back.
    return (engine::DateTime::UtcNow() - lastFreeReviveTime).TotalSeconds();
}

double RevivesSaveData_v1::TimeSinceLastAdRevive() const {
    return (engine::DateTime::UtcNow() - lastAdReviveTime).TotalSeconds();
}

RevivesSaver::RevivesSaver() : DocumentSaver(SaveKeys::ENG_revives) {}

void RevivesSaver::Change(std::function<void(SaveData_v1&)> change, DoneCallback done, ErrorCallback error) {
    Load(Life().Guard([this, change, done, error](Record record) {
        // A full copy taken before the edit, because the loaded record is the cached one and is
        // changed before the save is known to succeed.
        const SaveData_v1 before = *record;
        change(*record);
        Save(record, done, [record, before, error] {
            *record = before;  // the cache keeps agreeing with the store
            CallIfSet(error);
        });
    }),
         error);
}

void RevivesSaver::UseFree(DoneCallback done, ErrorCallback error) {
    Change(
        [](SaveData_v1& r) {
            ++r.attempsWithFree;
            // Starts the count towards the next free revive again from 0.
            r.revivesSinceFreeRevive = 0;
            ++r.totalAttemps;
            r.lastFreeReviveTime = engine::DateTime::UtcNow();
        },
        std::move(done), std::move(error));
}

void RevivesSaver::UseAd(DoneCallback done, ErrorCallback error) {
    Change(
        [](SaveData_v1& r) {
            // The default count is the largest value: it stays there instead of wrapping.
            if (r.revivesSinceFreeRevive < std::numeric_limits<int32_t>::max()) ++r.revivesSinceFreeRevive;
            ++r.totalAttemps;
            ++r.attempsWithAds;
            r.lastAdReviveTime = engine::DateTime::UtcNow();
        },
        std::move(done), std::move(error));
}

void RevivesSaver::UseGems(DoneCallback done, ErrorCallback error) {
    Change(
        [](SaveData_v1& r) {
            // A gems revive counts towards the next free one just as an ad revive does, but stores
            // no time.
            if (r.revivesSinceFreeRevive < std::numeric_limits<int32_t>::max()) ++r.revivesSinceFreeRevive;
            ++r.totalAttemps;
            ++r.attempsWithGems;
        },
        std::move(done), std::move(error));
}

// Leaves revivesSinceFreeRevive and both times alone, so progress towards the next free revive
// carries over between matches.
void RevivesSaver::BountyEnd(DoneCallback done, ErrorCallback error) {
    Change(
        [](SaveData_v1& r) {
            r.attempsWithAds = 0;
            r.attempsWithFree = 0;
            r.totalAttemps = 0;
            r.attempsWithGems = 0;
        },
        std::move(done), std::move(error));
}

// Narrower than BountyEnd: the gems price starts again from its lowest step, while the ad and free
// revives already used still count against their limits.
void RevivesSaver::ResetAttemps(DoneCallback done, ErrorCallback error) {
    Change(
        [](SaveData_v1& r) {
            r.totalAttemps = 0;
            r.attempsWithGems = 0;
        },
        std::move(done), std::move(error));
}

void RevivesSaver::SetFreeTimestamp(DoneCallback done, ErrorCallback error) {
    // Moves only the time: neither the free count nor the paid revives since the last free one
    // change.
    Change([](SaveData_v1& r) { r.lastFreeReviveTime = engine::DateTime::UtcNow(); }, std::move(done),
           std::move(error));
}
