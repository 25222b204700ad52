#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class LevelInfo;

// Builds a level's match: the arena and a duel against the standard enemy. When the duel is over it
// waits a moment, removes the match and hands back to the main menu. (The match flow's loader, with its
// steps, result screens and bounty match, takes its place.)
class DuelLevelLoader : public engine::Component {
public:
    std::shared_ptr<LevelInfo> level;
    float returnDelay = 2.5f;  // seconds the outcome stays on screen

    void OnCreated() override;

private:
    engine::Routine ReturnToMenu();
};
