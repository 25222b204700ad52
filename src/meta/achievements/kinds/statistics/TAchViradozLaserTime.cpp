/*
 * Supplies the text, completer and measure of the laser-time achievement, showing minutes to the
 * player while comparing seconds.
 */
#include "meta/achievements/kinds/statistics/TAchViradozLaserTime.h"

#include "meta/achievements/kinds/KindSupport.h"

std::string TAchViradozLaserTime::ContentText() const {
    return achievementkinds::DescribeCount("achievements.viradoz_laser.description", "ACHIEVEMENT_AMOUNT",
                                           achievementkinds::WholeMinutes(seconds));
}

std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase>
TAchViradozLaserTime::CreateCompleter() {
    return Quillmoss::Backend::Achievements::AchievementCompleterBase::Make<TAchViradozLaserTimeCompleter>(
        *this);
}

float TAchViradozLaserTimeCompleter::Measure(const PlayerDataSaveData_v1& r) {
    // The goal is used as stored, not as shown, so 59 seconds already count towards a goal of 120.
    return UpdateProgress(r.viradozLaserTime, ach.seconds);
}
