/*
 * Measures the player's fame level against a target and completes the achievement once it is
 * reached. A fame change triggers TryToComplete, which calls back into CalculateProgress here, and
 * the resulting fraction decides between completing and reporting.
 */
#include "meta/achievements/kinds/progression/TAchFameLevel.h"

#include "progression/xp/XPManager.h"

std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase> TAchFameLevel::CreateCompleter() {
    return Quillmoss::Backend::Achievements::AchievementCompleterBase::Make<TAchFameLevelCompleter>(*this);
}

std::string TAchFameLevel::ContentText() const {
    return achievementkinds::Describe("achievements.fame_level.description", "ACHIEVEMENT_AMOUNT",
                                      static_cast<double>(amount));
}

void TAchFameLevelCompleter::Setup() {
    // The event's two numbers are ignored because the level is asked for afresh.
    XP::XPManager::Instance().OnFameChange.Subscribe(
        Life().Guard([this](int64_t, int64_t) { TryToComplete(); }));
}

void TAchFameLevelCompleter::CalculateProgress(ProgressCallback callback, Error error) {
    XP::XPManager::Instance().GetFameLevel(Life().Guard([this, callback](int64_t level, int64_t) {
        // Level 3 of 4 gives 0.75.
        const float progress = UpdateProgress(level, ach.amount);
        if (callback) callback(progress);
    }),
                                           std::move(error));
}
