#pragma once
#include <string>

#include "persistence/SavesFileNames.h"
#include "progression/skills/StatLevels.h"
#include "progression/stats/StatBase.h"

namespace Stats {

// The older health stat: levels health.0, health.1, ... add to the player's health.
class HealthStat : public StatBase<HealthStatLevel> {
public:
    std::string FileName() const override { return SavesFileNames::HealthStat; }
};

}  // namespace Stats
