#pragma once

class EnvironmentManager;
class GameLevelLoaderInfo;
class GameManagerBase;

namespace engine {
class SceneObject;
}

// The loader's wiring of a story level: the level's cut scene (made as "cinematics" under `root`), then
// the boss, several-enemies and timed managers take their spawners and enemy creators (and the timed
// one its time and count) from the level's description.
void WireStoryManager(GameManagerBase& manager, EnvironmentManager& environment,
                      const GameLevelLoaderInfo& description, engine::SceneObject& root);
