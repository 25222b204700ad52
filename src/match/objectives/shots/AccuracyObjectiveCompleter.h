/*
 * Keeps the two tallies behind the accuracy ratio; a bullet counts as shot at once but as landed
 * only when its hit event arrives, so bullets in flight lower the ratio.
 */
#pragma once
#include <cstdint>

#include "match/objectives/ObjectiveCompleterGenerics.h"
#include "match/objectives/shots/AccuracyObjectiveInfo.h"

// Counts the player's bullets and those that hit something.
class AccuracyObjectiveCompleter : public ObjectiveCompleterGenerics<AccuracyObjectiveInfo> {
public:
    int32_t bulletsShot = 0;
    int32_t bulletsLanded = 0;

    void OnFirstTick() override { WatchPlayerShots(); }
    bool TryToComplete(bool win) override;

protected:
    void OnBulletFired(BulletSuperBase& bullet) override;
};
