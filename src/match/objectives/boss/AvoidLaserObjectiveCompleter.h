#pragma once
#include <cstdint>

#include "match/objectives/ObjectiveCompleterGenerics.h"
#include "match/objectives/boss/AvoidLaserObjectiveInfo.h"

// Watches the laser boss's arrival.
class AvoidLaserObjectiveCompleter : public ObjectiveCompleterGenerics<AvoidLaserObjectiveInfo> {
public:
    bool beenDamaged = false;  // nothing sets it yet: every won level completes it

    void OnFirstTick() override;
    bool TryToComplete(bool win) override { return CompleteWhen(win && !beenDamaged); }
};
