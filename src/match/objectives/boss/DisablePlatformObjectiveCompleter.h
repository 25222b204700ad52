#pragma once
#include <cstdint>

#include "match/objectives/ObjectiveCompleterGenerics.h"
#include "match/objectives/boss/DisablePlatformObjectiveInfo.h"

// Counts how often the player's pressure platforms go off.
class DisablePlatformObjectiveCompleter : public ObjectiveCompleterGenerics<DisablePlatformObjectiveInfo> {
public:
    int32_t count = 0;

    void OnFirstTick() override;
    bool TryToComplete(bool win) override { return CompleteWhen(win && count >= Info->amount); }
};
