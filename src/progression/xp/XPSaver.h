#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "persistence/SaveDataBase.h"
#include "persistence/savers/DocumentSaver.h"
#include "platform/core/Event.h"

namespace XP {

// The player's fame points, claimed XP (from 1) and XP earned and not yet claimed.
struct XPSaveData_v1 : Utilities::Saves::SaveDataBase {
    static constexpr std::string_view TypeName = "XP.XPSaver+SaveData_v1";
    static constexpr std::string_view VersionTag = "xp_saver_1";
    int64_t fame = 0;
    int64_t xp = 1;
    int64_t unclaimedXP = 0;
    template <class V>
    void Fields(V& v) {
        v("fame", fame);
        v("xp", xp);
        v("unclaimedXP", unclaimedXP);
        SaveDataBase::Fields(v);
    }
};

// The saver of the record "xp". Every change saves first and then raises its (old, new) event and calls
// back with the new value; a failed save puts the field back and raises nothing. Additions stop at the
// ends of the 64-bit range instead of wrapping.
class XPSaver : public Utilities::Saves::DocumentSaver<XPSaveData_v1> {
public:
    using SaveData_v1 = XPSaveData_v1;
    using ValueCallback = std::function<void(int64_t)>;

    XPSaver();

    engine::Event<int64_t, int64_t> OnFameChange;
    engine::Event<int64_t, int64_t> OnXPChange;
    engine::Event<int64_t, int64_t> OnUnclaimedXPChange;

    void SetXP(int64_t value, DoneCallback onDone, ErrorCallback onError);
    void SetFame(int64_t value, DoneCallback onDone, ErrorCallback onError);
    void SetUnclaimedXP(int64_t value, DoneCallback onDone, ErrorCallback onError);
    void IncreaseXP(int64_t value, ValueCallback onDone, ErrorCallback onError);
    void IncreaseFame(int64_t value, ValueCallback onDone, ErrorCallback onError);
    void IncreaseUnclaimedXP(int64_t value, ValueCallback onDone, ErrorCallback onError);
    // Moves every unclaimed XP into XP: OnXPChange, then OnUnclaimedXPChange (old, 0).
    void ClaimXP(ValueCallback onDone, ErrorCallback onError);

    // a + b, held at the ends of the 64-bit range.
    static int64_t SaturatingAdd(int64_t a, int64_t b);

private:
    using Field = int64_t SaveData_v1::*;
    void Put(Field field, std::function<int64_t(int64_t)> next, engine::Event<int64_t, int64_t>& event,
             ValueCallback onDone, ErrorCallback onError);
};

}  // namespace XP
