/*
 * Measures the number of completed bounties across all worlds against a target amount. Each newly
 * completed bounty leads to TryToComplete, and CalculateProgress takes its figure from the
 * manager's completed list.
 */
#include "meta/achievements/kinds/bounty/TAchGlobalStickers.h"

#include "progression/bounty/BountiesDB.h"
#include "progression/bounty/BountyManager.h"

std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase>
TAchGlobalStickers::CreateCompleter() {
    return Quillmoss::Backend::Achievements::AchievementCompleterBase::Make<TAchGlobalStickersCompleter>(
        *this);
}

std::string TAchGlobalStickers::ContentText() const {
    return achievementkinds::Describe("achievements.new_bounties_global.description", "ACHIEVEMENT_AMOUNT",
                                      static_cast<double>(amount));
}

void TAchGlobalStickersCompleter::Setup() {
    // The event only serves as a prompt; its world and index are dropped because the total comes
    // from the list.
    BountyManager::Instance().OnNewBountyCompleted.Subscribe(
        Life().Guard([this](int32_t, int32_t) { TryToComplete(); }));
}

void TAchGlobalStickersCompleter::CalculateProgress(ProgressCallback callback, Error error) {
    BountyManager::Instance().GetCompletedBountiesList(
        Life().Guard([this, callback](const std::vector<BountyId>& completed) {
            // The list's size is used without a filter or cap: 7 entries and an amount of 10 pass
            // 7 and 10.
            const float progress = UpdateProgress(completed.size(), ach.amount);
            if (callback) callback(progress);
        }),
        std::move(error));
}
