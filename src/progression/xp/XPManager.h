#pragma once
#include <gmpxx.h>

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/core/Event.h"
#include "progression/xp/XPSaver.h"

namespace XP {

// The player's XP, unclaimed XP and fame: the only front of the record "xp", the fame levels and the
// money a bounty pays. One instance for the whole run, made on first use.
class XPManager {
public:
    static constexpr int64_t FamePointsToLevelUp = 5;

    using Error = std::function<void()>;
    using Done = std::function<void()>;
    using ValueCallback = std::function<void(int64_t)>;
    using EarningsCallback = std::function<void(const mpz_class&)>;

    static XPManager& Instance();
    static void Reset();

    XPManager();

    XPSaver saver;
    engine::Event<int64_t, int64_t> OnFameChange;
    engine::Event<int64_t, int64_t> OnXPChange;
    engine::Event<int64_t, int64_t> OnUnclaimedXPChange;

    void Load(std::function<void(XPSaver::Record)> onDone, Error onError);
    void GetXP(ValueCallback onDone, Error onError);
    void GetFame(ValueCallback onDone, Error onError);
    void GetUnclaimedXP(ValueCallback onDone, Error onError);
    // (level, points towards the next level) of the stored fame.
    void GetFameLevel(std::function<void(int64_t, int64_t)> onDone, Error onError);
    void SetXP(int64_t value, Done onDone, Error onError);
    void SetFame(int64_t value, Done onDone, Error onError);
    void SetUnclaimedXP(int64_t value, Done onDone, Error onError);
    void IncreaseXP(int64_t value, ValueCallback onDone, Error onError);
    void IncreaseFame(int64_t value, ValueCallback onDone, Error onError);
    void IncreaseUnclaimedXP(int64_t value, ValueCallback onDone, Error onError);
    // Unclaimed XP into XP, nothing else.
    void ClaimXP(ValueCallback onDone, Error onError);
    // The prestige claim: the skills tree reset, bounty world 0, money 0, then the claim; each step only
    // after the one before succeeded. Fame stays.
    void ClaimXPFull(ValueCallback onDone, Error onError);
    // The earnings of a base reward with the stored XP and fame level.
    void CalculateEarnings(uint64_t base, EarningsCallback onDone, Error onError);
    void CalculateEarnings(const mpz_class& base, EarningsCallback onDone, Error onError);

    // base + xp x fameLevel x base, exact. A negative xp x fameLevel (an edited record) adds nothing.
    static mpz_class CalculateEarnings(uint64_t base, int64_t xp, int64_t fameLevel);
    static mpz_class CalculateEarnings(const mpz_class& base, int64_t xp, int64_t fameLevel);
    // famePoints / 5, with the remainder (truncated toward zero, the remainder has the points' sign).
    static int64_t CalculateFameLevel(int64_t famePoints, int64_t& remainder);
    static int64_t CalculateFameLevel(int64_t famePoints) { return famePoints / FamePointsToLevelUp; }
};

}  // namespace XP
