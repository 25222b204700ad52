/*
 * Makes the win itself the whole condition: the outcome goes straight to CompleteWhen, with no
 * count or threshold beside it.
 */
#pragma once
#include <cstdint>

#include "match/objectives/ObjectiveCompleterGenerics.h"
#include "match/objectives/boss/EliminateEnemyObjectiveInfo.h"

// Completes with the boss level's win.
class EliminateEnemyObjectiveCompleter : public ObjectiveCompleterGenerics<EliminateEnemyObjectiveInfo> {
public:
    void OnFirstTick() override;
    bool TryToComplete(bool win) override { return CompleteWhen(win); }
};
