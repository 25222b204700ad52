#pragma once
#include "match/hud/HUDManagerBasic.h"

namespace engine {
class Label;
}

// The HUD of the bounty (and survival) match: the basic HUD with the enemy's name and the coin
// counter, which a bounty match never moves from "$0".
class HUDManagerSurvival : public HUDManagerBasic {
public:
    engine::Ref<engine::Label> currentCoins;
    engine::Ref<engine::Label> nameLoc;  // the enemy's name

    void Setup() override;
    void SetEnemy(PlayerController& enemy) override;
};
