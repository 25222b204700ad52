#pragma once
#include <cstdint>
#include <string>

#include "match/objectives/ObjectiveBaseInfo.h"

// Win after shooting the boss's hat off.
class DestroyHatObjectiveInfo : public ObjectiveBaseInfo {
public:
    ObjectiveCompleter& CreateCompleter(engine::SceneObject& parent) override;
};
