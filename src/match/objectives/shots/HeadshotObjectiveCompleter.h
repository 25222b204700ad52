/*
 * Starts the shot watch on the first tick and keeps the running headshot total that the final
 * check compares with the configured amount.
 */
#pragma once
#include <cstdint>

#include "match/objectives/ObjectiveCompleterGenerics.h"
#include "match/objectives/shots/HeadshotObjectiveInfo.h"

// Counts the player's headshots.
class HeadshotObjectiveCompleter : public ObjectiveCompleterGenerics<HeadshotObjectiveInfo> {
public:
    int32_t count = 0;

    void OnFirstTick() override { WatchPlayerShots(); }
    bool TryToComplete(bool win) override;

protected:
    void OnBulletFired(BulletSuperBase& bullet) override;
};
