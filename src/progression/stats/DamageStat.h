#pragma once
#include <string>

#include "persistence/SavesFileNames.h"
#include "progression/skills/StatLevels.h"
#include "progression/stats/StatBase.h"

namespace Stats {

// The older damage stat: levels damage.0, damage.1, ... add to the player's damage multiplier.
class DamageStat : public StatBase<DamageStatLevel> {
public:
    std::string FileName() const override { return SavesFileNames::DamageStat; }
};

}  // namespace Stats
