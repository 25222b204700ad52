/*
 * Ties the shot watch to a plain miss counter, which hits in between leave as it is, so misses
 * need not be consecutive.
 */
#pragma once
#include <cstdint>

#include "match/objectives/ObjectiveCompleterGenerics.h"
#include "match/objectives/shots/MissBulletsObjectiveInfo.h"

// Counts the player's bullets that miss.
class MissBulletsObjectiveCompleter : public ObjectiveCompleterGenerics<MissBulletsObjectiveInfo> {
public:
    int32_t count = 0;

    void OnFirstTick() override { WatchPlayerShots(); }
    bool TryToComplete(bool win) override;

protected:
    void OnBulletFired(BulletSuperBase& bullet) override;
};
