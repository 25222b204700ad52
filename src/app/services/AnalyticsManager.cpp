/*
 * Follows a bounty match from set-up to result and sends both as progression events. The set-up
 * signal leads to HandleSetup, which reports the start and subscribes to that match's completion
 * record. Both reports wait five frames on this component and build the same id, so a start and
 * its end can be paired.
 */
#include "app/services/AnalyticsManager.h"

#include <fmt/format.h>

#include "app/RoutineExtensions.h"
#include "match/loading/OnGameReadyEvents.h"
#include "match/managers/GameManagerBounty.h"
#include "platform/services/Analytics.h"
#include "progression/bounty/BountyAsset.h"

using namespace engine::services;

namespace {
// World 2, index 5 gives "Bounty_2_5"; changing the format separates new results from those
// already recorded.
std::string BountyId(int world, int index) {
    return fmt::format("Bounty_{}_{}", world, index);
}
}  // namespace

void AnalyticsManager::OnCreated() {
    Analytics::Instance().Initialize();
    OnGameReadyEvents::InstanceOrNew();
    setup_ = OnGameReadyEvents::SubscribeToSetup([this] { HandleSetup(); });
}

void AnalyticsManager::OnRemoved() {
    OnGameReadyEvents::UnsubscribeFromSetup(setup_);
}

// Every bounty match: its start, and then its end from the completion record.
void AnalyticsManager::HandleSetup() {
    GameManagerBounty* match = GameManagerBounty::Instance();
    // The set-up signal also reaches matches that are not bounties, and those go unreported.
    if (!match || !match->CurrentBounty) return;
    // Copied as plain numbers, so the completion handler does not depend on CurrentBounty still
    // being set when the match ends.
    const int world = match->CurrentBounty->World;
    const int index = match->CurrentBounty->Index;
    HandleBountySetup(world, index);
    match->OnCompleteData.Subscribe(*this,
                                    [this, world, index](const GameManagerBounty::CompletionData& record) {
                                        HandleBountyComplete(world, index, record.win);
                                    });
}

void AnalyticsManager::HandleBountySetup(int world, int index) {
    RoutineExtensions::ExecuteNextFrame(
        *this,
        [world, index] {
            Analytics::Instance().NewProgressionEvent(ProgressionStatus::Start, BountyId(world, index));
        },
        5);
}

void AnalyticsManager::HandleBountyComplete(int world, int index, bool win) {
    RoutineExtensions::ExecuteNextFrame(
        *this,
        [world, index, win] {
            // A lost match in world 2, index 5 is sent as Fail with "Bounty_2_5".
            Analytics::Instance().NewProgressionEvent(
                win ? ProgressionStatus::Complete : ProgressionStatus::Fail, BountyId(world, index));
        },
        5);
}
