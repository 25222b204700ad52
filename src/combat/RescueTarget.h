#pragma once
#include "combat/Target.h"

// Someone a rescue level's player must keep alive; the rescue manager finds it in the scene.
class RescueTarget : public Target {};
