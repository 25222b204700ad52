/*
 * Gives the game one entry point to the XP, fame and unclaimed XP kept by the saver, and derives
 * the fame level and the earnings from them. Reads and writes pass through to the saver, and its
 * change events are relayed by events of the same name here. The earnings functions come in pairs:
 * the ones with callbacks load the record first, the others compute from the numbers they are
 * given. ClaimXPFull is the one operation that also reaches into skills, bounties and money.
 */
#include "progression/xp/XPManager.h"

#include <utility>

#include "app/CustomMath.h"
#include "persistence/savers/LazyInstance.h"
#include "persistence/user/UserInfo.h"
#include "progression/bounty/BountyManager.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/skills/SkillsManager.h"

namespace XP {

using Utilities::Math::CustomMath;
using Utilities::Saves::CallIfSet;

XPManager& XPManager::Instance() {
    return Utilities::Saves::LazyInstance<XPManager>::Instance();
}

void XPManager::Reset() {
    Utilities::Saves::LazyInstance<XPManager>::Reset();
}

XPManager::XPManager() {
    // The relays let listeners subscribe to the manager without knowing the saver.
    saver.OnFameChange.Subscribe([this](int64_t a, int64_t b) { OnFameChange.Invoke(a, b); });
    saver.OnXPChange.Subscribe([this](int64_t a, int64_t b) { OnXPChange.Invoke(a, b); });
    saver.OnUnclaimedXPChange.Subscribe([this](int64_t a, int64_t b) { OnUnclaimedXPChange.Invoke(a, b); });
}

void XPManager::Load(std::function<void(XPSaver::Record)> onDone, Error onError) {
    saver.Load(std::move(onDone), std::move(onError));
}

void XPManager::GetXP(ValueCallback onDone, Error onError) {
    saver.Load([onDone](XPSaver::Record r) { CallIfSet(onDone, r->xp); }, std::move(onError));
}

void XPManager::GetFame(ValueCallback onDone, Error onError) {
    saver.Load([onDone](XPSaver::Record r) { CallIfSet(onDone, r->fame); }, std::move(onError));
}

void XPManager::GetUnclaimedXP(ValueCallback onDone, Error onError) {
    saver.Load([onDone](XPSaver::Record r) { CallIfSet(onDone, r->unclaimedXP); }, std::move(onError));
}

void XPManager::GetFameLevel(std::function<void(int64_t, int64_t)> onDone, Error onError) {
    saver.Load(
        [onDone](XPSaver::Record r) {
            // The remainder is the fame already gathered towards the next level.
            int64_t remainder = 0;
            const int64_t level = CalculateFameLevel(r->fame, remainder);
            CallIfSet(onDone, level, remainder);
        },
        std::move(onError));
}

void XPManager::SetXP(int64_t value, Done onDone, Error onError) {
    saver.SetXP(value, std::move(onDone), std::move(onError));
}

void XPManager::SetFame(int64_t value, Done onDone, Error onError) {
    saver.SetFame(value, std::move(onDone), std::move(onError));
}

void XPManager::SetUnclaimedXP(int64_t value, Done onDone, Error onError) {
    saver.SetUnclaimedXP(value, std::move(onDone), std::move(onError));
}

void XPManager::IncreaseXP(int64_t value, ValueCallback onDone, Error onError) {
    saver.IncreaseXP(value, std::move(onDone), std::move(onError));
}

void XPManager::IncreaseFame(int64_t value, ValueCallback onDone, Error onError) {
    saver.IncreaseFame(value, std::move(onDone), std::move(onError));
}

void XPManager::IncreaseUnclaimedXP(int64_t value, ValueCallback onDone, Error onError) {
    saver.IncreaseUnclaimedXP(value, std::move(onDone), std::move(onError));
}

void XPManager::ClaimXP(ValueCallback onDone, Error onError) {
    saver.ClaimXP(std::move(onDone), std::move(onError));
}

// Resets the skills, the current world and the money, in that order, and claims the XP last. The
// steps are chained through their success callbacks, so a failure calls onError and skips the
// rest, while steps already finished are not rolled back here.
void XPManager::ClaimXPFull(ValueCallback onDone, Error onError) {
    SkillsManager::Instance().ResetSkills(
        [this, onDone, onError] {
            BountyManager::Instance().SetCurrentWorld(
                0,
                [this, onDone, onError] {
                    Utilities::Shopping::UserMoneyManagement* money = UserInfo::MoneyManagement();
                    // Without a money manager the chain stops here, and the XP stays unclaimed.
                    if (!money) return CallIfSet(onError);
                    money->SetMoney(
                        0, [this, onDone, onError](const mpz_class&) { saver.ClaimXP(onDone, onError); },
                        onError);
                },
                onError);
        },
        onError);
}

void XPManager::CalculateEarnings(uint64_t base, EarningsCallback onDone, Error onError) {
    CalculateEarnings(CustomMath::FromUInt64(base), std::move(onDone), std::move(onError));
}

void XPManager::CalculateEarnings(const mpz_class& base, EarningsCallback onDone, Error onError) {
    saver.Load(
        [base, onDone](XPSaver::Record r) {
            // XP and fame are taken from the same loaded record, so the two factors belong
            // together.
            CallIfSet(onDone, CalculateEarnings(base, r->xp, CalculateFameLevel(r->fame)));
        },
        std::move(onError));
}

mpz_class XPManager::CalculateEarnings(uint64_t base, int64_t xp, int64_t fameLevel) {
    return CalculateEarnings(CustomMath::FromUInt64(base), xp, fameLevel);
}

mpz_class XPManager::CalculateEarnings(const mpz_class& base, int64_t xp, int64_t fameLevel) {
    // The multiplication uses big integers, so large XP and fame values cannot overflow 64 bits.
    mpz_class product = CustomMath::FromInt64(xp) * CustomMath::FromInt64(fameLevel);
    // A negative product would cut the earnings below the base, so it counts as no bonus.
    if (product < 0) product = 0;
    // The base is paid once and then once more per unit of the product. With base 10, XP 3 and
    // fame level 2 the product is 6 and the result 10 + 60 = 70; at fame level 0 it stays 10.
    return base + product * base;
}

// Integer division drops the started level and the remainder keeps it. If a level took 100 points,
// 250 points would give level 2 with 50 left over.
int64_t XPManager::CalculateFameLevel(int64_t famePoints, int64_t& remainder) {
    remainder = famePoints % FamePointsToLevelUp;
    return famePoints / FamePointsToLevelUp;
}

}  // namespace XP
