/*
 * Measures how many bounties of a hand-picked list are in the completed set. Each newly completed
 * bounty leads to TryToComplete, whether or not it is on the list, and CalculateProgress counts
 * afresh from the full set.
 */
#include "meta/achievements/kinds/bounty/TAchSpecificBounties.h"

#include <set>
#include "progression/bounty/BountiesDB.h"
#include "progression/bounty/BountyManager.h"

std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase>
TAchSpecificBounties::CreateCompleter() {
    return Quillmoss::Backend::Achievements::AchievementCompleterBase::Make<TAchSpecificBountiesCompleter>(
        *this);
}

std::string TAchSpecificBounties::ContentText() const {
    // The token is called ACHIEVEMENT_AMOUNT, but here it receives the name, which is inserted
    // untranslated.
    return achievementkinds::Describe("achievements.boss_bounty.description", "ACHIEVEMENT_AMOUNT",
                                      bountyName);
}

void TAchSpecificBountiesCompleter::Setup() {
    subscription_ = BountyManager::Instance().OnNewBountyCompleted.Subscribe(
        Life().Guard([this](int32_t world, int32_t index) { HandleBountyCompleted(world, index); }));
}

void TAchSpecificBountiesCompleter::OnDestroy() {
    // Without an existing manager there is nothing to unsubscribe from.
    if (auto* bounties = BountyManager::Existing()) bounties->OnNewBountyCompleted.Unsubscribe(subscription_);
}

void TAchSpecificBountiesCompleter::HandleBountyCompleted(int32_t, int32_t) {
    // No check against the list is needed here, because a bounty outside it leaves the count
    // unchanged.
    TryToComplete();
}

// The completed set is asked without an error callback: a failed load measures nothing.
void TAchSpecificBountiesCompleter::CalculateProgress(ProgressCallback callback, Error) {
    BountyManager::Instance().GetCompletedBountiesHash(
        Life().Guard([this, callback](const std::set<BountyId>& completed) {
            // With 3 bounties listed and 2 of them completed, UpdateProgress receives 2 and 3.
            const float progress = UpdateProgress(achievementkinds::CountCompleted(ach.bounties, completed),
                                                  ach.bounties.size());
            if (callback) callback(progress);
        }),
        {});
}
