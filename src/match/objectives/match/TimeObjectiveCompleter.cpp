/*
 * Takes the scaled time at game start and measures the completion check against it.
 */
#include "match/objectives/match/TimeObjectiveCompleter.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

ObjectiveCompleter& TimeObjectiveInfo::CreateCompleter(engine::SceneObject& parent) {
    return CreateCompleterOf<TimeObjectiveCompleter>(parent);
}

void TimeObjectiveCompleter::OnFirstTick() {
    AtGameStart([this] { startTime = engine::Time::ScaledTime(); });
}

bool TimeObjectiveCompleter::TryToComplete(bool) {
    const float elapsed = engine::Time::ScaledTime() - startTime;
    // The limit itself still counts: with 20 seconds allowed, a start at 5 and a check at 25
    // completes, one at 25.5 does not.
    if (Info->secondsToComplete < elapsed) return false;
    Complete();
    engine::Log::Info(fmt::format("Completed in {}s ", elapsed));
    return true;
}
