/*
 * Feeds the laser objective from the shot watch started on the first tick, and completes it when a
 * won match is checked with count at or above the configured amount.
 */
#pragma once
#include <cstdint>

#include "match/objectives/ObjectiveCompleterGenerics.h"
#include "match/objectives/boss/DestroyLasersObjectiveInfo.h"

// Counts the laser machines the player's bullets finish off.
class DestroyLasersObjectiveCompleter : public ObjectiveCompleterGenerics<DestroyLasersObjectiveInfo> {
public:
    int32_t count = 0;

    void OnFirstTick() override { WatchPlayerShots(); }
    bool TryToComplete(bool win) override { return CompleteWhen(win && count >= Info->amount); }

protected:
    void OnBulletFired(BulletSuperBase& bullet) override;
};
