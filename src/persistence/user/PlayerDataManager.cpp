/*
 * Turns game events into the player's running statistics: the constructor subscribes to money,
 * bounty, XP and match-setup events and starts a play-time clock, and the callbacks pass the
 * amounts to Saver. LazyInstance makes the manager on first use, so events raised before the first
 * Instance() call are not counted.
 */
#include "persistence/user/PlayerDataManager.h"

#include <memory>

#include "app/ComponentExtensions.h"
#include "app/RoutineExecuter.h"
#include "match/loading/OnGameReadyEvents.h"
#include "match/managers/GameManagerBounty.h"
#include "persistence/savers/LazyInstance.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Time.h"
#include "progression/bounty/BountiesDB.h"
#include "progression/bounty/BountyManager.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/xp/XPManager.h"

using Instances = Utilities::Saves::LazyInstance<PlayerDataManager>;

PlayerDataManager& PlayerDataManager::Instance() {
    return Instances::Instance();
}
PlayerDataManager* PlayerDataManager::Existing() {
    return Instances::Existing();
}
void PlayerDataManager::Reset() {
    Instances::Reset();
}

PlayerDataManager::PlayerDataManager() : bosses(Saver) {
    const auto& life = lifetime_;
    // With no money management at this point, this instance never counts gains, since the
    // subscription is not tried again.
    if (auto* money = UserInfo::MoneyManagement()) {
        // Every gain of the balance counts into spentMoney (no part of the game reads either total).
        money->OnMoneyChange.Subscribe(life.Guard([this](const mpz_class& old, const mpz_class& now) {
            // A balance going from 100 to 150 adds 50; one going from 150 to 120 adds nothing.
            if (now > old) Saver.IncreaseSpentMoney(now - old);
        }));
    }
    BountyManager& bounties = BountyManager::Instance();
    bounties.OnBountyCompleted.Subscribe(life.Guard([](int32_t world, int32_t index) {
        auto db = BountyManager::DB();
        auto bounty = db ? db->GetBounty(world, index) : nullptr;
        // A missing database or an unknown world and index leaves the statistics as they are.
        if (bounty) Instance().Saver.CompleteBounty(*bounty);
    }));
    bounties.OnCurrentBountyFail.Subscribe(
        life.Guard([this](int32_t, int32_t) { Saver.IncreaseFailedBounties(1); }));
    bounties.OnWorldChange.Subscribe(
        life.Guard([this](int32_t, int32_t now) { Saver.SetUnlockedWorldIndex(now); }));
    OnGameReadyEvents::InstanceOrNew();
    setup_ = OnGameReadyEvents::SubscribeToSetup(life.Guard([this] { HandleSetup(); }));
    // Each change of XP counts as one claim.
    XP::XPManager::Instance().OnXPChange.Subscribe(
        life.Guard([this](int64_t, int64_t) { Saver.IncreaseXPClaimedTimes(); }));
    clock_ = RoutineExecuter::Execute(PlayTimeClock(life.Guard([this] { RecordPlayTime(); })));
}

// The clock loop has no end of its own, so it is stopped here. The money, bounty and XP
// subscriptions stay in place, and lifetime_ drops their later calls.
PlayerDataManager::~PlayerDataManager() {
    RoutineExecuter::Stop(clock_);
    OnGameReadyEvents::UnsubscribeFromSetup(setup_);
}

// The callback is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's temporary would dangle after the first co_await. The first call comes one full delay
// after the start.
engine::Routine PlayerDataManager::PlayTimeClock(std::function<void()> record) {
    const engine::Wait delay = engine::WaitForSeconds(30.0f);
    for (;;) {
        co_await delay;
        record();
    }
}

// The time before the manager existed counts too; paused time (scale 0) does not.
void PlayerDataManager::RecordPlayTime() {
    // The measured difference is added rather than a fixed 30 seconds, so a late tick counts in
    // full: a reading of 60.5 after one of 30 adds 30.5.
    const float now = engine::Time::ScaledTime();
    const float previous = lastRecordedPlayTime;
    lastRecordedPlayTime = now;
    Saver.IncreasePlayTime(now - previous);
}

// Four seconds after a bounty match is set up, its result (a win) adds the bullets shot.
void PlayerDataManager::HandleSetup() {
    // The match is looked up when the delay ends, not at setup, because it may be gone by then.
    ComponentExtensions::ExecuteLater(RoutineExecuter::Instance(), lifetime_.Guard([this] {
        GameManagerBounty* match = GameManagerBounty::Instance();
        if (!match) return;
        auto once = std::make_shared<engine::Subscription>();
        engine::Ref<GameManagerBounty> owner(match);
        *once = match->OnCompleteData.Subscribe(
            lifetime_.Guard([this, owner, once](const GameManagerBounty::CompletionData& record) {
                // Only a win adds bullets, but a loss unsubscribes as well, so one match is
                // counted at most once per subscription.
                if (record.win) Saver.IncreaseBulletsShots(record.bulletsShot);
                if (owner) owner->OnCompleteData.Unsubscribe(*once);
            }));
    }),
                                      4.0f);
}
