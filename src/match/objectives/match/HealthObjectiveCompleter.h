#pragma once
#include <cstdint>

#include "match/objectives/ObjectiveCompleterGenerics.h"
#include "match/objectives/match/HealthObjectiveInfo.h"

// Checks the player's health when the level ends.
class HealthObjectiveCompleter : public ObjectiveCompleterGenerics<HealthObjectiveInfo> {
public:
    void OnFirstTick() override;
    bool TryToComplete(bool win) override;
};
