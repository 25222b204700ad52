#pragma once
#include <cstdint>

#include "match/objectives/ObjectiveCompleterGenerics.h"
#include "match/objectives/match/TimeObjectiveInfo.h"

// Times the match from its start.
class TimeObjectiveCompleter : public ObjectiveCompleterGenerics<TimeObjectiveInfo> {
public:
    float startTime = 0.0f;  // game time of the match's start

    void OnFirstTick() override;
    // Only a won level asks, so the outcome is not looked at.
    bool TryToComplete(bool win) override;
};
