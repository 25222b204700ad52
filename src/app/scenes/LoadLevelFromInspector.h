#pragma once
#include <memory>

#include "platform/core/Component.h"

class LevelInfo;

// A designer-bound level load through the game's level registry. Without a level, or without a
// registry in the game data, nothing opens and a warning says why.
class LoadLevelFromInspector : public engine::Component {
public:
    std::shared_ptr<LevelInfo> level;

    void Load() { Load(level); }
    static void Load(const std::shared_ptr<LevelInfo>& level);
};
