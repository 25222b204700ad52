/*
 * Numbers the player's bullets as they are fired and searches their hits for an unbroken run,
 * keeping the success until the win is checked.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "match/objectives/shots/BulletStatus.h"

#include "match/objectives/ObjectiveCompleterGenerics.h"
#include "match/objectives/shots/BulletsWithoutMissingObjectiveInfo.h"

// Follows the player's bullets in firing order until enough hit in a row.
class BulletsWithoutMissingObjectiveCompleter
    : public ObjectiveCompleterGenerics<BulletsWithoutMissingObjectiveInfo> {
public:
    // Bullets since the last miss, in firing order; a miss drops its own entry and all earlier
    // ones, so index is not the position.
    std::vector<BulletStatus> bullets;
    bool done = false;
    int32_t bulletsShot = 0;

    void OnFirstTick() override { WatchPlayerShots(); }
    bool TryToComplete(bool win) override { return CompleteWhen(win && done); }

protected:
    void OnBulletFired(BulletSuperBase& bullet) override;

private:
    void HandleHit(int32_t number);
    void HandleMiss(int32_t number);
    std::vector<BulletStatus>::iterator Find(int32_t number);
};
