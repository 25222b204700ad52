#pragma once
#include <vector>

#include "match/hud/HUDManagerBasic.h"

// The HUD of a fight against several enemies: one health bar per enemy slot, numbered as the manager
// numbers its enemies.
class HUDManagerMultipleEnemies : public HUDManagerBasic {
public:
    std::vector<engine::Ref<TargetUI>> m_enemyTargets;

    void Setup() override;
};
