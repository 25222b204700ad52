/*
 * Adds to the player's running totals in one stored record. The public methods differ mainly in
 * the lambda they hand to Change: it edits the loaded record in place and returns a second lambda
 * that raises the matching events with the figures just computed. Control goes through load, edit,
 * save, events and then the caller's callback, so listeners hear of a figure only once it is
 * stored. The edited record is the cached one, which is why a failed save has to undo the edit.
 */
#include "persistence/user/PlayerDataSaver.h"

#include <memory>
#include <utility>

#include "persistence/SaveKeys.h"
#include "progression/bounty/BountyAsset.h"

using Utilities::Saves::CallIfSet;

PlayerDataSaver::PlayerDataSaver() : DocumentSaver(SaveKeys::PlayerData) {}

void PlayerDataSaver::Change(std::function<std::function<void()>(SaveData_v1&)> change, DoneCallback callback,
                             ErrorCallback error) {
    // `callback` and `error` are captured by copy because `error` is needed twice: here for a
    // failed save, and below for a failed load, in which case `change` never runs.
    Load(Life().Guard([this, change, callback, error](Record record) {
        // A full copy taken before the edit, held by shared pointer so that the error handler can
        // still reach it when the save ends.
        auto before = std::make_shared<SaveData_v1>(*record);
        // The edit happens now, but its events wait in `announce`. The figures they carry are
        // therefore those of this edit, captured before the save starts.
        std::function<void()> announce = change(*record);
        Save(record, Life().Guard([announce, callback] {
            // `announce` may be empty: SetUnlockedWorldIndex returns such a one when there is
            // nothing to report.
            CallIfSet(announce);
            CallIfSet(callback);
        }),
             [record, before, error] {
                 *record = *before;
                 // The values are copied back into the same record object before the error
                 // callback runs, so a caller that reads the record there finds the old figures.
                 CallIfSet(error);
             });
    }),
         error);
}

void PlayerDataSaver::IncreasePlayTime(float amount, DoneCallback callback, ErrorCallback error) {
    Change(
        [this, amount](SaveData_v1& r) {
            // The float step is added to a double total, and the event passes that double on, so
            // small steps still count when the total is large.
            r.playTime += amount;
            return [this, total = r.playTime] { OnPlayTimeChange.Invoke(total); };
        },
        std::move(callback), std::move(error));
}

void PlayerDataSaver::IncreaseDraculaLightsTime(float amount, DoneCallback callback, ErrorCallback error) {
    Change(
        [this, amount](SaveData_v1& r) {
            r.timeInsideDraculaLights += amount;
            return [this, total = r.timeInsideDraculaLights] { OnDraculaGasTimeChange.Invoke(total); };
        },
        std::move(callback), std::move(error));
}

void PlayerDataSaver::IncreasePsychoGasTime(float amount, DoneCallback callback, ErrorCallback error) {
    Change(
        [this, amount](SaveData_v1& r) {
            r.psychoGasTime += amount;
            return [this, total = r.psychoGasTime] { OnPsychoGasTimeChange.Invoke(total); };
        },
        std::move(callback), std::move(error));
}

void PlayerDataSaver::IncreaseViradozLaserTime(float amount, DoneCallback callback, ErrorCallback error) {
    Change(
        [this, amount](SaveData_v1& r) {
            r.viradozLaserTime += amount;
            return [this, total = r.viradozLaserTime] { OnViradozLaserTimeChange.Invoke(total); };
        },
        std::move(callback), std::move(error));
}

void PlayerDataSaver::IncreasePulseShieldHit(int32_t amount, DoneCallback callback, ErrorCallback error) {
    Change(
        [this, amount](SaveData_v1& r) {
            r.pulseShieldHits += amount;
            return [this, total = r.pulseShieldHits] { OnPulseShieldHitChange.Invoke(total); };
        },
        std::move(callback), std::move(error));
}

void PlayerDataSaver::IncreaseFailedBounties(int32_t amount, DoneCallback callback, ErrorCallback error) {
    Change(
        [this, amount](SaveData_v1& r) {
            // Read before the addition, since the event reports both sides of the step: 2 failed
            // bounties and an amount of 1 raise (2, 3).
            const int32_t old = r.failedBounties;
            r.failedBounties += amount;
            return [this, old, now = r.failedBounties] { OnFailedBountiesChange.Invoke(old, now); };
        },
        std::move(callback), std::move(error));
}

void PlayerDataSaver::IncreaseXPClaimedTimes(DoneCallback callback, ErrorCallback error) {
    Change(
        [this](SaveData_v1& r) {
            // One call counts one claim, whatever its size; the event carries the new count alone.
            r.timesXPClaimed += 1;
            return [this, now = r.timesXPClaimed] { OnXPClaimedTimesChange.Invoke(now); };
        },
        std::move(callback), std::move(error));
}

void PlayerDataSaver::IncreaseSpentMoney(const mpz_class& amount, DoneCallback callback,
                                         ErrorCallback error) {
    // `amount` arrives by reference but is captured by value, because the lambda may run after the
    // caller's number is gone.
    Change(
        [this, amount](SaveData_v1& r) {
            // A copy of its own, so SetAmount on the next line cannot alter the old figure the
            // event reports.
            const mpz_class old = r.spentMoney.Amount();
            r.spentMoney.SetAmount(old + amount);
            return [this, old, now = r.spentMoney.Amount()] { OnSpentMoneyChange.Invoke(old, now); };
        },
        std::move(callback), std::move(error));
}

void PlayerDataSaver::IncreaseTotalMoney(const mpz_class& amount, DoneCallback callback,
                                         ErrorCallback error) {
    Change(
        [this, amount](SaveData_v1& r) {
            const mpz_class old = r.totalMoney.Amount();
            r.totalMoney.SetAmount(old + amount);
            return [this, old, now = r.totalMoney.Amount()] { OnTotalMoneyChange.Invoke(old, now); };
        },
        std::move(callback), std::move(error));
}

void PlayerDataSaver::SetUnlockedWorldIndex(int32_t index, DoneCallback callback, ErrorCallback error) {
    // The return type is spelled out because the lambda returns either an empty function or
    // another lambda, and the compiler could not deduce one type from both.
    Change(
        [this, index](SaveData_v1& r) -> std::function<void()> {
            const int32_t old = r.unlockedWorldIndex;
            // With 3 stored, an index of 2 or 3 leaves the record alone and returns no events; 5
            // stores 5 and raises (3, 5).
            if (index < old || index == old) return {};
            r.unlockedWorldIndex = index;
            return [this, old, index] { OnUnlockedWorldChange.Invoke(old, index); };
        },
        std::move(callback), std::move(error));
}

namespace {

// Grows the list by (index + 1) zeros when it has no entry at `index`, then counts one there.
int32_t CountAt(std::vector<int32_t>& counts, int32_t index) {
    // A negative index has no entry: nothing is stored and the count reported is 0.
    if (index < 0) return 0;
    // After growing, `index` is inside the list whatever its size was: with two entries and index
    // 3, four zeros are added, and entry 3 goes from 0 to 1.
    if (static_cast<size_t>(index) >= counts.size())
        counts.insert(counts.end(), static_cast<size_t>(index) + 1, 0);
    return ++counts[static_cast<size_t>(index)];
}

}  // namespace

void PlayerDataSaver::CompleteBounty(const BountyAsset& bounty, DoneCallback callback, ErrorCallback error) {
    // Both numbers are taken out of the asset up front, so the lambda holds no reference to a
    // bounty that may be gone when the record has loaded.
    const int32_t world = bounty.World;
    const int32_t difficulty = bounty.difficulty;
    Change(
        [this, world, difficulty](SaveData_v1& r) {
            const int32_t old = r.completedBounties;
            r.completedBounties += 1;
            const int32_t byDifficulty = CountAt(r.completedBountiesByDifficulty, difficulty);
            const int32_t byWorld = CountAt(r.completedBountiesByWorld, world);
            return [this, old, now = r.completedBounties, world, difficulty, byWorld, byDifficulty] {
                // The total is announced first, then the difficulty, then the world. All three
                // counts are stored by then, so a listener of the first event can already rely on
                // the other two.
                OnCompletedBountiesChange.Invoke(old, now);
                OnCompletedBountiesByDifficultyChange.Invoke(difficulty, byDifficulty);
                OnCompletedBountiesByWorldChange.Invoke(world, byWorld);
            };
        },
        std::move(callback), std::move(error));
}

void PlayerDataSaver::IncreaseBulletsShots(uint64_t amount, DoneCallback callback, ErrorCallback error) {
    Change(
        [this, amount](SaveData_v1& r) {
            // Old and new totals go out together, so a listener can tell which thresholds this
            // step crossed: 120 plus 30 raises (120, 150).
            const uint64_t old = r.bulletsShot;
            r.bulletsShot += amount;
            return [this, old, now = r.bulletsShot] { OnBulletsShotChange.Invoke(old, now); };
        },
        std::move(callback), std::move(error));
}
