/*
 * Describes an objective with no settings of its own, just its completer factory.
 */
#pragma once
#include <cstdint>
#include <string>

#include "match/objectives/ObjectiveBaseInfo.h"

// Beat the boss.
class EliminateEnemyObjectiveInfo : public ObjectiveBaseInfo {
public:
    ObjectiveCompleter& CreateCompleter(engine::SceneObject& parent) override;
};
