/*
 * Supplies the text, completer and measure of the shield-hit achievement, whose asset is named
 * after laser hits but whose completer is named after shield hits.
 */
#include "meta/achievements/kinds/statistics/TAchPulseLaserHits.h"

#include "meta/achievements/kinds/KindSupport.h"

std::string TAchPulseLaserHits::ContentText() const {
    return achievementkinds::Describe("achievements.pulse_shield.description", "ACHIEVEMENT_AMOUNT",
                                      static_cast<double>(amount));
}

std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase>
TAchPulseLaserHits::CreateCompleter() {
    return Quillmoss::Backend::Achievements::AchievementCompleterBase::Make<TAchPulseShieldHitsCompleter>(
        *this);
}

float TAchPulseShieldHitsCompleter::Measure(const PlayerDataSaveData_v1& r) {
    // The statistic counted is pulseShieldHits; 40 hits towards 100 go in as 40 and 100.
    return UpdateProgress(r.pulseShieldHits, ach.amount);
}
