/*
 * Describes the play-time goal in hours and measures it in seconds.
 */
#include "meta/achievements/kinds/statistics/TAchPlayTime.h"

#include "meta/achievements/kinds/KindSupport.h"

std::string TAchPlayTime::ContentText() const {
    // Integer division drops the started hour before the cast: 7200 gives 2, 7199 gives 1, and a
    // goal under 3600 shows 0.
    return achievementkinds::DescribeCount("achievements.play_time.description", "ACHIEVEMENT_AMOUNT",
                                           static_cast<double>(seconds / 3600));
}

std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase> TAchPlayTime::CreateCompleter() {
    return Quillmoss::Backend::Achievements::AchievementCompleterBase::Make<TAchPlayTimeCompleter>(*this);
}

float TAchPlayTimeCompleter::Measure(const PlayerDataSaveData_v1& r) {
    return UpdateProgress(r.playTime, ach.seconds);
}
