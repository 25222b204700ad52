#pragma once
#include <cstdint>

#include "match/objectives/ObjectiveCompleterGenerics.h"
#include "match/objectives/boss/DestroyHatObjectiveInfo.h"

// Watches the hat the boss wears.
class DestroyHatObjectiveCompleter : public ObjectiveCompleterGenerics<DestroyHatObjectiveInfo> {
public:
    bool destroy = false;  // carried; nothing reads it
    bool isCompleted = false;

    void OnFirstTick() override;
    bool TryToComplete(bool win) override { return CompleteWhen(win && isCompleted); }
};
