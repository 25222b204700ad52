/*
 * Completes an achievement when a skill update shows a high enough level. Each update is judged
 * alone, with no count kept between them, so progress measures 0 until one update meets the
 * target.
 */
#include "meta/achievements/kinds/progression/TAchPurchaseSkillToLevel.h"

#include "progression/skills/SkillContainerAssetBase.h"
#include "progression/skills/StatLevelBase.h"

std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase>
TAchPurchaseSkillToLevel::CreateCompleter() {
    return Quillmoss::Backend::Achievements::AchievementCompleterBase::Make<
        TAchPurchaseSkillToLevelCompleter>(*this);
}

std::string TAchPurchaseSkillToLevel::ContentText() const {
    return achievementkinds::Describe(TextId(), "ACHIEVEMENT_AMOUNT", static_cast<double>(level));
}

void TAchPurchaseSkillToLevelCompleter::Setup() {
    SkillsManager::Instance().OnContainerUpdated.Subscribe(Life().Guard(
        [this](const SkillsManager::SkillPtr& skill, const std::shared_ptr<StatLevelBase>& level) {
            HandleContainerUpdated(skill, level);
        }));
}

void TAchPurchaseSkillToLevelCompleter::HandleContainerUpdated(const SkillsManager::SkillPtr& skill,
                                                               const std::shared_ptr<StatLevelBase>& level) {
    // Without a level there is no index to compare, so the update is passed over.
    if (!level) return;
    // Index counts from 0 and the target from 1: index 4 is level 5.
    const int32_t reached = level->Index + 1;
    // For -1 the target is the skill's own number of levels: with 10 levels, index 9 completes.
    // That case needs the skill, so a null one does not complete; a fixed target ignores it.
    const bool done = ach.level == -1 ? skill && reached >= static_cast<int32_t>(skill->LevelsBase().size())
                                      : reached >= ach.level;
    if (done) CompleteNow();
}
