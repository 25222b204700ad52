/*
 * Describes the time goal for Dracula's lights in minutes but measures it in seconds, so the
 * rounding for the text does not touch progress.
 */
#include "meta/achievements/kinds/statistics/TAchDraculaLights.h"

#include "meta/achievements/kinds/KindSupport.h"

std::string TAchDraculaLights::ContentText() const {
    return achievementkinds::DescribeCount("achievements.dracula_lights.description", "ACHIEVEMENT_AMOUNT",
                                           achievementkinds::WholeMinutes(seconds));
}

std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase>
TAchDraculaLights::CreateCompleter() {
    return Quillmoss::Backend::Achievements::AchievementCompleterBase::Make<TAchDraculaLightsCompleter>(
        *this);
}

float TAchDraculaLightsCompleter::Measure(const PlayerDataSaveData_v1& r) {
    // Both values are in seconds: 90 against a goal of 600 goes in unrounded.
    return UpdateProgress(r.timeInsideDraculaLights, ach.seconds);
}
