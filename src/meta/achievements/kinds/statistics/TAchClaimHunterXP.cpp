/*
 * Gives the XP-claiming achievement its text, its completer and its measure, which sets the
 * recorded number of claims against the asset's amount.
 */
#include "meta/achievements/kinds/statistics/TAchClaimHunterXP.h"

#include "meta/achievements/kinds/KindSupport.h"

std::string TAchClaimHunterXP::ContentText() const {
    return achievementkinds::Describe(TextId(), "ACHIEVEMENT_AMOUNT", static_cast<double>(amount));
}

std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase>
TAchClaimHunterXP::CreateCompleter() {
    return Quillmoss::Backend::Achievements::AchievementCompleterBase::Make<TAchClaimHunterXPCompleter>(
        *this);
}

float TAchClaimHunterXPCompleter::Measure(const PlayerDataSaveData_v1& r) {
    // With 3 claims recorded and an amount of 10, UpdateProgress gets 3 and 10.
    return UpdateProgress(r.timesXPClaimed, ach.amount);
}
