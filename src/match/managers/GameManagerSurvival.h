#pragma once
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "match/managers/GameManagerBase.h"

namespace Abilities {
class AbilityBase;
}

// The kind of match manager of survival levels (its matches are built by the match flow): what its HUD
// listens to, the coins earned by hits and the player's ability.
class GameManagerSurvival : public GameManagerBase {
public:
    static GameManagerSurvival* Instance() { return instance_.Get(); }

    engine::Ref<PlayerController> CurrentEnemy;
    engine::Event<PlayerController&> OnEnemySet;
    int32_t Coins = 0;
    engine::Event<int32_t, int32_t, glm::vec3> OnCoinsChange;  // (old, new, the hit's contact point)
    std::shared_ptr<Abilities::AbilityBase> Ability;
    engine::Event<float> OnCountdownStart;  // the countdown's seconds

    void OnCreated() override {
        GameManagerBase::OnCreated();
        if (InstanceBase() == this) instance_ = this;
    }
    void RestartGame() override {}

private:
    static inline engine::Ref<GameManagerSurvival> instance_;
};
