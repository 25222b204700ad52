/*
 * Ties an achievement to the bounties of one world. Setup listens for newly completed bounties and
 * each one leads to TryToComplete, while CalculateProgress fetches the completed set and counts
 * how many of the world's bounties are in it. OnDestroy ends the listening.
 */
#include "meta/achievements/kinds/bounty/TAchCompleteWorld.h"

#include <set>
#include "progression/bounty/BountiesDB.h"
#include "progression/bounty/BountyManager.h"

std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase>
TAchCompleteWorld::CreateCompleter() {
    return Quillmoss::Backend::Achievements::AchievementCompleterBase::Make<TAchCompleteWorldCompleter>(
        *this);
}

std::string TAchCompleteWorld::ContentText() const {
    return achievementkinds::Describe("achievements.complete_world.description", "WORLD_NAME",
                                      achievementkinds::WorldName(WorldToComplete));
}

void TAchCompleteWorldCompleter::Setup() {
    subscription_ = BountyManager::Instance().OnNewBountyCompleted.Subscribe(
        Life().Guard([this](int32_t world, int32_t index) { HandleBountyCompleted(world, index); }));
}

// Existing may return null, in which case there is no manager left to unsubscribe from.
void TAchCompleteWorldCompleter::OnDestroy() {
    if (auto* bounties = BountyManager::Existing()) bounties->OnNewBountyCompleted.Unsubscribe(subscription_);
}

// The world and index of the event are ignored, since progress is counted afresh from the whole
// completed set rather than added up per event.
void TAchCompleteWorldCompleter::HandleBountyCompleted(int32_t, int32_t) {
    TryToComplete();
}

void TAchCompleteWorldCompleter::CalculateProgress(ProgressCallback callback, Error error) {
    BountyManager::Instance().GetCompletedBountiesHash(
        Life().Guard([this, callback](const std::set<BountyId>& completed) {
            auto db = BountyManager::DB();
            // The world is looked up when the set arrives, not when it was requested. With 12
            // bounties in the world and 9 of them completed, UpdateProgress receives 9 and 12.
            const BountiesDB::BountyWorld* world = db ? db->GetWorld(ach.WorldToComplete) : nullptr;
            // A world the catalogue does not hold cannot be completed.
            const float progress =
                world ? UpdateProgress(achievementkinds::CountCompleted(world->bounties, completed),
                                       world->bounties.size())
                      : UpdateProgress(0.0f);
            // The caller may pass an empty callback; the progress is updated all the same.
            if (callback) callback(progress);
        }),
        std::move(error));
}
