#pragma once
#include <functional>

#include "persistence/Lifetime.h"
#include "platform/core/Event.h"

class PlayerDataSaver;

// Adds the boss figures (time in the gas, the lasers and the lights, hits on the shield) to the
// player's statistics after every bounty match against one of the four bosses, won or lost.
class BossesDataUpdater {
public:
    explicit BossesDataUpdater(PlayerDataSaver& saver);
    ~BossesDataUpdater();

    // When the match's enemy carries a brain of kind T, `handler` gets it three frames after the
    // match's result.
    template <class T>
    void ManageBoss(std::function<void(T&)> handler);

private:
    void HandleSetup();

    PlayerDataSaver& saver_;
    engine::Subscription setup_;
    Utilities::Saves::Lifetime lifetime_;
};
