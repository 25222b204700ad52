#pragma once
#include <memory>

#include "platform/core/Component.h"

class LevelInfo;

// Opens the scene "Game" behind the loading overlay (shown at once) and then its level; the overlay goes
// once the level is asked for. Without a level, or without a level registry in the game data, the scene
// still opens and the overlay still goes (with a warning).
class LoadGameScene : public engine::Component {
public:
    std::shared_ptr<LevelInfo> level;

    void OnFirstTick() override;
};
