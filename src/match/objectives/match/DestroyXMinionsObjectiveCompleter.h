/*
 * Holds the last minion count reported to it and completes on a win once that reaches targetCount;
 * with the default 40, 39 fails.
 */
#pragma once
#include <cstdint>

#include "match/objectives/ObjectiveCompleterGenerics.h"
#include "match/objectives/match/DestroyXMinionsObjectiveInfo.h"

// Follows the timed level's count of defeated minions.
class DestroyXMinionsObjectiveCompleter : public ObjectiveCompleterGenerics<DestroyXMinionsObjectiveInfo> {
public:
    int32_t count = 0;

    void OnFirstTick() override;
    bool TryToComplete(bool win) override { return CompleteWhen(win && count >= Info->targetCount); }
};
