/*
 * Completes an achievement when a bounty match ends in a win with no damage received. Setup
 * registers for the game's setup event, HandleSetup then attaches a one-time handler to the
 * current match, and that handler judges the result and schedules CompleteNow.
 */
#include "meta/achievements/kinds/match/TAchFlawlessVictory.h"

#include "app/RoutineExecuter.h"
#include "app/RoutineExtensions.h"
#include "match/loading/OnGameReadyEvents.h"
#include "match/managers/GameManagerBounty.h"

std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase>
TAchFlawlessVictory::CreateCompleter() {
    return Quillmoss::Backend::Achievements::AchievementCompleterBase::Make<TAchFlawlessVictoryCompleter>(
        *this);
}

std::string TAchFlawlessVictory::ContentText() const {
    return achievementkinds::Describe("achievements.flawless_victory.description", "ACHIEVEMENT_AMOUNT",
                                      std::string("VALUE"));
}

void TAchFlawlessVictoryCompleter::Setup() {
    OnGameReadyEvents::InstanceOrNew();
    OnGameReadyEvents::SubscribeToSetup(Life().Guard([this] { HandleSetup(); }));
}

// The match's result is checked four frames after it arrives; the handler is dropped with the first
// result.
void TAchFlawlessVictoryCompleter::HandleSetup() {
    GameManagerBounty* match = GameManagerBounty::Instance();
    // With no bounty match present, this setup attaches nothing.
    if (!match) return;
    // The handler must know its own subscription, which exists only after Subscribe returns. The
    // shared slot is captured empty and filled by the assignment.
    auto once = std::make_shared<engine::Subscription>();
    engine::Ref<GameManagerBounty> owner(match);
    *once = match->OnCompleteData.Subscribe(
        Life().Guard([this, owner, once](const GameManagerBounty::CompletionData& record) {
            if (owner) owner->OnCompleteData.Unsubscribe(*once);
            // Judged at once and copied into the delayed step, which therefore does not depend on
            // the record reference staying valid. A win with 0 damage passes; a win with 1 does
            // not.
            const bool flawless = record.win && record.damageRecieved == 0;
            RoutineExecuter::Execute(RoutineExtensions::ExecuteNextFrame(Life().Guard([this, flawless] {
                if (flawless) CompleteNow();
            }),
                                                                         4));
        }));
}
