#pragma once
#include "match/GameManagerBase.h"

// The kind of match manager of survival levels (its matches are built by the match flow).
class GameManagerSurvival : public GameManagerBase {};
