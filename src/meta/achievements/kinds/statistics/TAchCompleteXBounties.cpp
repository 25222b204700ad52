/*
 * Supplies the text, completer and measure of the achievement for completing bounties, whatever
 * their difficulty.
 */
#include "meta/achievements/kinds/statistics/TAchCompleteXBounties.h"

#include "meta/achievements/kinds/KindSupport.h"

std::string TAchCompleteXBounties::ContentText() const {
    return achievementkinds::Describe("achievements.complete_bounties.description", "ACHIEVEMENT_AMOUNT",
                                      static_cast<double>(Amount));
}

std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase>
TAchCompleteXBounties::CreateCompleter() {
    return Quillmoss::Backend::Achievements::AchievementCompleterBase::Make<TAchCompleteXBountiesCompleter>(
        *this);
}

float TAchCompleteXBountiesCompleter::Measure(const PlayerDataSaveData_v1& r) {
    // The record keeps a running total, so 12 completed bounties against an Amount of 50 are
    // passed on as 12 and 50.
    return UpdateProgress(r.completedBounties, ach.Amount);
}
