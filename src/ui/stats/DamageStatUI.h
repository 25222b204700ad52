#pragma once
#include "progression/skills/StatLevels.h"
#include "ui/stats/StatUI.h"

namespace UI {

// The older damage stat's screen.
class DamageStatUI : public StatUI<DamageStatLevel> {};

}  // namespace UI
