#pragma once

class EnvironmentManager;
class GameLevelLoaderInfo;
class GameManagerBase;

// The loader's wiring of a story level: the boss, several-enemies and timed managers take their
// spawners and enemy creators (and the timed one its time and count) from the level's description.
void WireStoryManager(GameManagerBase& manager, EnvironmentManager& environment,
                      const GameLevelLoaderInfo& description);
