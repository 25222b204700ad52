#pragma once
#include <functional>

#include "persistence/Lifetime.h"
#include "persistence/user/BossesDataUpdater.h"
#include "persistence/user/PlayerDataSaver.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"

// Feeds the player's statistics from the game's events (money, bounties, worlds, XP, match results and
// a play-time clock). One per process, made on first use (after the balances and the bounty and XP
// managers exist) and kept; its first users are the achievements.
class PlayerDataManager {
public:
    static PlayerDataManager& Instance();
    // The instance when there is one; nothing is made.
    static PlayerDataManager* Existing();
    static void Reset();

    PlayerDataManager();
    ~PlayerDataManager();

    PlayerDataSaver Saver;
    engine::Event<> OnDataChange;  // never raised
    float lastRecordedPlayTime = 0.0f;

private:
    void HandleSetup();
    void RecordPlayTime();
    static engine::Routine PlayTimeClock(std::function<void()> record);

    BossesDataUpdater bosses;
    engine::Subscription setup_;
    engine::RoutineHandle clock_;
    Utilities::Saves::Lifetime lifetime_;
};
