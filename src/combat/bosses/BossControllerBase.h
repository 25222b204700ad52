#pragma once
#include "combat/PlayerController.h"

// The character of a boss: a duelling character with nothing of its own yet.
class BossControllerBase : public PlayerController {};
