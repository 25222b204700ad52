#pragma once
#include <cstdint>
#include <string>

#include "match/objectives/ObjectiveBaseInfo.h"

// Win the laser boss level without being hit by a laser.
class AvoidLaserObjectiveInfo : public ObjectiveBaseInfo {
public:
    ObjectiveCompleter& CreateCompleter(engine::SceneObject& parent) override;
};
