#pragma once
#include "combat/Target.h"

// The hat a boss wears: nearer in the hierarchy than the boss, so a hit on the hat damages the hat.
class HatTarget : public Target {};
