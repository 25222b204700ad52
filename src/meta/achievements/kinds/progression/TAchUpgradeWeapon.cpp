/*
 * Builds the text and the completer of the weapon-upgrade achievement. The completer subscribes to
 * container changes on the purchase saver and completes as soon as one change reaches the wanted
 * level.
 */
#include "meta/achievements/kinds/progression/TAchUpgradeWeapon.h"

#include "progression/weapons/WeaponsManager.h"

std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase>
TAchUpgradeWeapon::CreateCompleter() {
    return Quillmoss::Backend::Achievements::AchievementCompleterBase::Make<TAchUpgradeWeaponCompleter>(
        *this);
}

std::string TAchUpgradeWeapon::ContentText() const {
    return achievementkinds::Describe(TextId(), "ACHIEVEMENT_AMOUNT", static_cast<double>(level));
}

void TAchUpgradeWeaponCompleter::Setup() {
    WeaponsManager::Instance().PurchaseManager.Saver()->OnContainerChange.Subscribe(Life().Guard(
        [this](const std::string& id, int32_t levelIndex) { HandleContainerChange(id, levelIndex); }));
}

void TAchUpgradeWeaponCompleter::HandleContainerChange(const std::string& containerId, int32_t levelIndex) {
    // With level -1 this test already holds for index 0, so the branch below must overwrite it.
    bool reached = levelIndex >= ach.level;
    if (ach.level == -1) {
        auto container = WeaponsManager::Instance().PurchaseManager.Saver()->GetContainer(containerId);
        // Indexes count from 0: a line of 5 levels is finished at index 4, as 4 + 1 >= 5. Without
        // a container the result is false.
        reached = container && levelIndex + 1 >= static_cast<int32_t>(container->levels.size());
    }
    if (reached) CompleteNow();
}
