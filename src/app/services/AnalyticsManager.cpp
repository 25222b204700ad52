#include "app/services/AnalyticsManager.h"

#include <fmt/format.h>

#include "app/RoutineExtensions.h"
#include "platform/services/Analytics.h"

using namespace engine::services;

namespace {
std::string BountyId(int world, int index) {
    return fmt::format("Bounty_{}_{}", world, index);
}
}  // namespace

void AnalyticsManager::OnCreated() {
    Analytics::Instance().Initialize();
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
            Analytics::Instance().NewProgressionEvent(
                win ? ProgressionStatus::Complete : ProgressionStatus::Fail, BountyId(world, index));
        },
        5);
}
