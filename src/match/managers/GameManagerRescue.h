#pragma once
#include "match/managers/GameManagerBoss.h"

class Target;

// A boss duel in which a rescue target must stay alive: its death loses the level.
class GameManagerRescue : public GameManagerBoss {
public:
    engine::Ref<Target> rescueTarget;

    void SetupGame() override;
};
