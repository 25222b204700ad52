/*
 * Measures how many completed bounties belong to one chosen world against a target amount. Every
 * newly completed bounty, whatever its world, leads to TryToComplete; CalculateProgress fetches
 * the completed list and counts the matching entries.
 */
#include "meta/achievements/kinds/bounty/TAchDiscoverStickersFromWorld.h"

#include "progression/bounty/BountiesDB.h"
#include "progression/bounty/BountyManager.h"
#include "progression/skills/ImprovementInfo.h"

#include <algorithm>

std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase>
TAchDiscoverStickersFromWorld::CreateCompleter() {
    return Quillmoss::Backend::Achievements::AchievementCompleterBase::Make<
        TAchDiscoverStickersFromWorldCompleter>(*this);
}

std::string TAchDiscoverStickersFromWorld::ContentText() const {
    // The text is built in two passes: Describe translates it and fills in the amount, then
    // ReplaceToken puts the world's name into that result.
    const std::string first = achievementkinds::Describe("achievements.new_bounties_world.description",
                                                         "ACHIEVEMENT_AMOUNT", static_cast<double>(amount));
    return ImprovementInfo::ReplaceToken(first, "ACHIEVEMENT_AMOUNT_2",
                                         achievementkinds::WorldName(specificWorld));
}

void TAchDiscoverStickersFromWorldCompleter::Setup() {
    BountyManager::Instance().OnNewBountyCompleted.Subscribe(
        Life().Guard([this](int32_t, int32_t) { TryToComplete(); }));
}

void TAchDiscoverStickersFromWorldCompleter::CalculateProgress(ProgressCallback callback, Error error) {
    BountyManager::Instance().GetCompletedBountiesList(
        Life().Guard([this, callback](const std::vector<BountyId>& completed) {
            // Only the world index is compared, through the projection. With specificWorld 2,
            // completed bounties from worlds 2, 2 and 5 give a count of 2; the catalogue is not
            // consulted.
            const auto count = std::ranges::count(completed, ach.specificWorld, &BountyId::worldIndex);
            // The count is passed on uncapped, so it can exceed the amount.
            const float progress = UpdateProgress(count, ach.amount);
            if (callback) callback(progress);
        }),
        std::move(error));
}
