/*
 * Completes an achievement when a single XP change is large enough, judged from the totals before
 * and after it.
 */
#include "meta/achievements/kinds/progression/TAchClaimHunterXPAmount.h"

#include "progression/xp/XPManager.h"

std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase>
TAchClaimHunterXPAmount::CreateCompleter() {
    return Quillmoss::Backend::Achievements::AchievementCompleterBase::Make<TAchClaimHunterXPAmountCompleter>(
        *this);
}

std::string TAchClaimHunterXPAmount::ContentText() const {
    return achievementkinds::Describe("achievements.claim_xp_amount.description", "ACHIEVEMENT_AMOUNT",
                                      static_cast<double>(amount));
}

void TAchClaimHunterXPAmountCompleter::Setup() {
    XP::XPManager::Instance().OnXPChange.Subscribe(Life().Guard([this](int64_t old, int64_t now) {
        // With an amount of 500, a change from 1200 to 1700 completes; two separate gains of 300
        // do not add up.
        if (now - old >= ach.amount) CompleteNow();
    }));
}
