/*
 * Supplies the text, completer and measure of the bullet-count achievement, working from the total
 * in the statistics record.
 */
#include "meta/achievements/kinds/statistics/TAchShootBullets.h"

#include "meta/achievements/kinds/KindSupport.h"

std::string TAchShootBullets::ContentText() const {
    return achievementkinds::Describe("achievements.shoot_bullets.description", "ACHIEVEMENT_AMOUNT",
                                      static_cast<double>(amount));
}

std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase>
TAchShootBullets::CreateCompleter() {
    return Quillmoss::Backend::Achievements::AchievementCompleterBase::Make<TAchShootBulletsCompleter>(*this);
}

float TAchShootBulletsCompleter::Measure(const PlayerDataSaveData_v1& r) {
    // Nothing is counted here: a record of 2500 bullets against an amount of 10000 is passed on as
    // it stands.
    return UpdateProgress(r.bulletsShot, ach.amount);
}
