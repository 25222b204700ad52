/*
 * Supplies the text, completer and measure of the gas-time achievement; the text speaks in
 * minutes, the measure in seconds.
 */
#include "meta/achievements/kinds/statistics/TAchPsychoGasTime.h"

#include "meta/achievements/kinds/KindSupport.h"

std::string TAchPsychoGasTime::ContentText() const {
    return achievementkinds::DescribeCount("achievements.psycho_gas.description", "ACHIEVEMENT_AMOUNT",
                                           achievementkinds::WholeMinutes(seconds));
}

std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase>
TAchPsychoGasTime::CreateCompleter() {
    return Quillmoss::Backend::Achievements::AchievementCompleterBase::Make<TAchPsychoGasTimeCompleter>(
        *this);
}

float TAchPsychoGasTimeCompleter::Measure(const PlayerDataSaveData_v1& r) {
    // The recorded time and the goal share one unit, so 150 seconds against 300 need no
    // conversion.
    return UpdateProgress(r.psychoGasTime, ach.seconds);
}
