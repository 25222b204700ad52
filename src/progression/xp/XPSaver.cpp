/*
 * Changes the XP record by loading it, computing the new value, saving, and only then telling
 * listeners and the caller. The setters and increases share Put and differ in the field, the event
 * and the function that yields the new value. ClaimXP changes two fields in one save, so it
 * carries its own rollback.
 */
#include "progression/xp/XPSaver.h"

#include <limits>
#include <utility>

#include "persistence/SaveKeys.h"

namespace XP {

using Utilities::Saves::CallIfSet;

XPSaver::XPSaver() : DocumentSaver(SaveKeys::XPManager) {}

int64_t XPSaver::SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum of two numbers overflows only when both have the same sign, so the sign of b names the
    // end that was passed: the maximum plus 1 stays the maximum, the minimum plus -1 stays the
    // minimum.
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// The event is held by reference until the save has finished, so pass a member of this saver, not
// a temporary.
void XPSaver::Put(Field field, std::function<int64_t(int64_t)> next, engine::Event<int64_t, int64_t>& event,
                  ValueCallback onDone, ErrorCallback onError) {
    Load(Life().Guard([this, field, next, &event, onDone, onError](Record record) {
        // Read before the save, because listeners need both values: an increase of 5 on a new
        // record, whose xp is 1, raises (1, 6) and calls back with 6.
        const int64_t old = (*record).*field;
        const int64_t value = next(old);
        SaveField(record, field, value, Life().Guard([&event, old, value, onDone] {
            event.Invoke(old, value);
            CallIfSet(onDone, value);
        }),
                  onError);
    }),
         onError);
}

void XPSaver::SetXP(int64_t value, DoneCallback onDone, ErrorCallback onError) {
    Put(
        &SaveData_v1::xp, [value](int64_t) { return value; }, OnXPChange,
        [onDone](int64_t) { CallIfSet(onDone); }, std::move(onError));
}

void XPSaver::SetFame(int64_t value, DoneCallback onDone, ErrorCallback onError) {
    Put(
        &SaveData_v1::fame, [value](int64_t) { return value; }, OnFameChange,
        [onDone](int64_t) { CallIfSet(onDone); }, std::move(onError));
}

void XPSaver::SetUnclaimedXP(int64_t value, DoneCallback onDone, ErrorCallback onError) {
    Put(
        &SaveData_v1::unclaimedXP, [value](int64_t) { return value; }, OnUnclaimedXPChange,
        [onDone](int64_t) { CallIfSet(onDone); }, std::move(onError));
}

void XPSaver::IncreaseXP(int64_t value, ValueCallback onDone, ErrorCallback onError) {
    Put(
        &SaveData_v1::xp, [value](int64_t old) { return SaturatingAdd(old, value); }, OnXPChange,
        std::move(onDone), std::move(onError));
}

void XPSaver::IncreaseFame(int64_t value, ValueCallback onDone, ErrorCallback onError) {
    Put(
        &SaveData_v1::fame, [value](int64_t old) { return SaturatingAdd(old, value); }, OnFameChange,
        std::move(onDone), std::move(onError));
}

void XPSaver::IncreaseUnclaimedXP(int64_t value, ValueCallback onDone, ErrorCallback onError) {
    Put(
        &SaveData_v1::unclaimedXP, [value](int64_t old) { return SaturatingAdd(old, value); },
        OnUnclaimedXPChange, std::move(onDone), std::move(onError));
}

void XPSaver::ClaimXP(ValueCallback onDone, ErrorCallback onError) {
    Load(Life().Guard([this, onDone, onError](Record record) {
        // A copy of the data, since the record is changed in place below. With xp 10 and unclaimed
        // 4 the record becomes 14 and 0, the events carry (10, 14) and (4, 0), and the caller gets
        // 14.
        const SaveData_v1 previous = *record;
        record->xp = SaturatingAdd(previous.xp, previous.unclaimedXP);
        record->unclaimedXP = 0;
        Save(record, Life().Guard([this, previous, record, onDone] {
            OnXPChange.Invoke(previous.xp, record->xp);
            OnUnclaimedXPChange.Invoke(previous.unclaimedXP, 0);
            CallIfSet(onDone, record->xp);
        }),
             [record, previous, onError] {
                 // Puts back the two fields the claim touched, so the loaded record does not show
                 // a claim that was not stored.
                 record->xp = previous.xp;
                 record->unclaimedXP = previous.unclaimedXP;
                 CallIfSet(onError);
             });
    }),
         onError);
}

}  // namespace XP
