/*
 * Describes and measures the achievement for completing bounties of one difficulty. The text is
 * filled in two passes, difficulty first and amount second.
 */
#include "meta/achievements/kinds/statistics/TAchCompleteBountiesWithDifficulty.h"

#include <fmt/format.h>

#include "meta/achievements/kinds/KindSupport.h"
#include "progression/skills/ImprovementInfo.h"

using achievementkinds::CountAt;

std::string TAchCompleteBountiesWithDifficulty::TextFirstPass() const {
    return achievementkinds::Describe("achievements.complete_bounties_with_difficulty.description",
                                      "ACHIEVEMENT_AMOUNT_2", static_cast<double>(difficulty));
}

std::string TAchCompleteBountiesWithDifficulty::ContentText() const {
    // ACHIEVEMENT_AMOUNT is also the beginning of ACHIEVEMENT_AMOUNT_2, so the longer token has to
    // be gone before this pass; a plain text replacement in the other order could break it.
    return ImprovementInfo::ReplaceToken(TextFirstPass(), "ACHIEVEMENT_AMOUNT",
                                         fmt::format("{}", amountToComplete));
}

std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase>
TAchCompleteBountiesWithDifficulty::CreateCompleter() {
    return Quillmoss::Backend::Achievements::AchievementCompleterBase::Make<
        TAchCompleteBountiesWithDifficultyCompleter>(*this);
}

float TAchCompleteBountiesWithDifficultyCompleter::Measure(const PlayerDataSaveData_v1& r) {
    // The goal is compared with the one count looked up for the asset's difficulty.
    return UpdateProgress(CountAt(r.completedBountiesByDifficulty, ach.difficulty), ach.amountToComplete);
}
