/*
 * Completes an achievement at the moment the bounty world changes to the chosen one. The event
 * goes through HandleWorldChange to CompleteNow without consulting saved progress, so a change
 * counts only if it is raised while the handler is subscribed.
 */
#include "meta/achievements/kinds/bounty/TAchPurchaseWorld.h"

#include "progression/bounty/BountiesDB.h"
#include "progression/bounty/BountyManager.h"

std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase>
TAchPurchaseWorld::CreateCompleter() {
    return Quillmoss::Backend::Achievements::AchievementCompleterBase::Make<TAchPurchaseWorldCompleter>(
        *this);
}

std::string TAchPurchaseWorld::ContentText() const {
    return achievementkinds::Describe("achievements.purchase_world.description", "ACHIEVEMENT_AMOUNT",
                                      achievementkinds::WorldName(WorldToPurchase));
}

void TAchPurchaseWorldCompleter::Setup() {
    subscription_ = BountyManager::Instance().OnWorldChange.Subscribe(
        Life().Guard([this](int32_t old, int32_t now) { HandleWorldChange(old, now); }));
}

void TAchPurchaseWorldCompleter::OnDestroy() {
    if (auto* bounties = BountyManager::Existing()) bounties->OnWorldChange.Unsubscribe(subscription_);
}

void TAchPurchaseWorldCompleter::HandleWorldChange(int32_t, int32_t now) {
    // The match is exact: with a target of 3, a change from 2 to 3 completes, but one from 2 to 4
    // does not.
    if (now == ach.WorldToPurchase) CompleteNow();
}
