#pragma once
#include "match/managers/GameManagerBase.h"

// The kind of match manager of survival levels (its matches are built by the match flow).
class GameManagerSurvival : public GameManagerBase {
public:
    void RestartGame() override {}
};
