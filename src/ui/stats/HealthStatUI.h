#pragma once
#include "progression/skills/StatLevels.h"
#include "ui/stats/StatUI.h"

namespace UI {

// The older health stat's screen.
class HealthStatUI : public StatUI<HealthStatLevel> {};

}  // namespace UI
