#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/BoxCollider2D.h"

class CharacterSpawner;
class PlayerController;

// The root of a match's level environment: the visible play area and the sides' spawners. The first
// one created takes Instance; a later one, while the first is alive, removes itself.
class EnvironmentManager : public engine::Component {
public:
    static EnvironmentManager* Instance() { return instance_.Get(); }

    // Its world bounds are the visible play area.
    engine::Ref<engine::BoxCollider2D> viewport;
    engine::Ref<CharacterSpawner> playerSpawner;
    engine::Ref<CharacterSpawner> enemySpawner;
    std::vector<engine::Ref<CharacterSpawner>> multipleEnemiesSpawners;  // levels against several enemies

    void OnCreated() override;
    // The opponent of a character: the enemy spawner's character for the player's, else the player's.
    PlayerController* GetEnemyOf(const PlayerController* player) const;

private:
    static inline engine::Ref<EnvironmentManager> instance_;
};
