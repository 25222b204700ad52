/*
 * Turns the events of BountyManager into changes of the saved XP record. The subscriptions are
 * made on the first tick, after OnCreated has settled which instance is the one, and the handlers
 * look the bounty up by world and index to learn its reward. A bounty the catalogue does not hold
 * earns nothing.
 */
#include "progression/xp/XPIncreaserManager.h"

#include "app/SingleInstance.h"
#include "progression/bounty/BountyManager.h"
#include "progression/xp/XPManager.h"
#include "tutorials/FeaturesManager.h"

namespace XP {

void XPIncreaserManager::OnCreated() {
    ClaimSingleInstance(instance_, *this);
}

void XPIncreaserManager::OnFirstTick() {
    // A second set of subscriptions would book the same bounty twice, so duplicates and repeated
    // calls stop here.
    if (instance_.Get() != this || hasEvents) return;
    BountyManager& bounties = BountyManager::Instance();
    bounties.OnNewBountyCompleted.Subscribe(*this,
                                            [this](int32_t w, int32_t i) { HandleNewBountyCompleted(w, i); });
    bounties.OnBountyCompleted.Subscribe(*this,
                                         [this](int32_t w, int32_t i) { HandleBountyCompleted(w, i); });
    bounties.OnWorldChange.Subscribe(*this, [this](int32_t p, int32_t c) { HandleWorldChange(p, c); });
    hasEvents = true;
}

void XPIncreaserManager::OnRemoved() {
    ReleaseSingleInstance(instance_, *this);
}

void XPIncreaserManager::HandleNewBountyCompleted(int32_t world, int32_t index) {
    if (auto bounty = BountyManager::Instance().Catalogue().GetBounty(world, index))
        XPManager::Instance().saver.IncreaseFame(bounty->famePoints, {}, {});
}

void XPIncreaserManager::HandleBountyCompleted(int32_t world, int32_t index) {
    if (auto bounty = BountyManager::Instance().Catalogue().GetBounty(world, index))
        XPManager::Instance().saver.IncreaseUnclaimedXP(bounty->xp, {}, {});
}

void XPIncreaserManager::HandleWorldChange(int32_t, int32_t current) {
    // World 0 is the start, and going back to it grants nothing.
    if (current <= 0) return;
    auto& features = Utilities::Tutorial::FeaturesManager::Instance().Saver();
    features.IsFeatureUnlocked(
        ClaimFeature,
        [&features](bool unlocked) {
            if (unlocked) return;
            // The feature serves as the "already granted" mark and is saved before the XP is set.
            // If that save fails, no XP is given and a later world change tries again. With 15
            // unclaimed XP the result is 40, not 55.
            features.UnlockFeatures(
                ClaimFeature, [] { XPManager::Instance().saver.SetUnclaimedXP(FirstUnclaimedXP, {}, {}); },
                {});
        },
        {});
}

}  // namespace XP
