/*
 * Plays whole bounty matches and checks how they end, pause and are torn down. The parameterised
 * test subscribes to the manager's events from the load callback, plays to the fight, runs one
 * scripted ending and compares the logged events with the list for that script. Whichever ending
 * comes first decides the result, and later ones add nothing to the log. The pause test follows
 * the playing flag and the time scale together, and the last test compares object counts across
 * repeated matches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MatchTestSupport.h"
#include "combat/PlayerController.h"
#include "match/loading/OnGameReadyEvents.h"
#include "match/pause/PauseMenu.h"
#include "match/revive/ReviveScreen.h"
#include "platform/core/Time.h"

namespace {

using matchtest::MatchTest;
using Log = std::vector<std::string>;

// One way to end a match: the action to run once the fight is on, and the exact events it must
// raise, in order.
struct ScriptedEnd {
    const char* name;
    std::function<void(GameManagerBounty&)> end;
    Log expected;  // after the fight's start
};

class MatchEnds : public MatchTest, public testing::WithParamInterface<ScriptedEnd> {};

// Damage is current health plus 1000, so 100 health would take 1100. A null character is skipped.
void Kill(PlayerController* c) {
    if (c) c->TakeDamage(c->Health() + 1000);
}

TEST_P(MatchEnds, RaisesItsMomentsInOrderAndEndsOnce) {
    Log log;
    OnGameReadyEvents::InstanceOrNew();
    // The manager exists by the loaded moment but has not been set up, so subscribing here is
    // early enough to catch its start, countdown and set-up events.
    const auto loaded = OnGameReadyEvents::SubscribeToLoad([&] {
        GameManagerBounty* m = GameManagerBounty::Instance();
        m->OnGameSetup.Subscribe([&] { log.push_back("setup"); });
        m->OnGameStart.Subscribe([&] { log.push_back("start"); });
        // A length other than 1.5 logs a different word, which makes the comparison of the log
        // fail.
        m->OnCountdownStart.Subscribe(
            [&](float s) { log.push_back(s == 1.5f ? "countdown" : "countdown?"); });
        m->OnFightStart.Subscribe([&] { log.push_back("fight"); });
        // The pointer is captured by copy because it is a local of the load callback, which has
        // returned by the time the match completes.
        m->OnComplete.Subscribe([&, m](bool win) {
            log.push_back(win ? "won" : "lost");
            EXPECT_TRUE(m->AlreadyCompleted());
        });
        // A loss must carry a record with no shots and no time; other values log "record?", which
        // no script expects.
        m->OnCompleteData.Subscribe([&](const GameManagerBounty::CompletionData& d) {
            log.push_back(d.win ? "record won"
                                : (d.bulletsShot == 0 && d.time == 0.0f ? "record zero" : "record?"));
        });
        m->OnCancelGame.Subscribe([&, m] {
            log.push_back("cancel");
            EXPECT_TRUE(m->AlreadyCompleted());
            EXPECT_FALSE(m->IsPlaying);
            EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        });
    });
    GameManagerBounty& match = PlayToTheFight();
    EXPECT_EQ(log, (Log{"start", "countdown", "setup", "fight"}));
    // Cleared so that the scripts list only what the ending itself raises.
    log.clear();
    // Half speed makes the later checks for 1.0 meaningful: the ending has to restore the pace,
    // not just leave it alone.
    engine::Time::SetTimeScale(0.5f);  // a slowed moment under way
    GetParam().end(match);
    // The player's lethal damage first goes through the revive prompt (one second of game time).
    for (int i = 0; i < 300 && !match.AlreadyCompleted(); ++i)
        Frames(1);
    // Two more frames give a late or repeated event the chance to appear in the log.
    Frames(2);
    EXPECT_EQ(log, GetParam().expected);
    EXPECT_FALSE(match.IsPlaying);
    match.PauseGame();
    match.ResumeGame();
    EXPECT_FALSE(match.IsPlaying) << "an ended match neither pauses nor resumes";
    OnGameReadyEvents::Instance()->Clear();
    Frames(1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "an ended match leaves the normal pace";
    OnGameReadyEvents::UnsubscribeFromLoad(loaded);
}

INSTANTIATE_TEST_SUITE_P(
    Scripted, MatchEnds,
    testing::Values(ScriptedEnd{"EnemyDies",
                                [](GameManagerBounty& m) { Kill(m.CurrentEnemy.Get()); },
                                {"won", "record won"}},
                    ScriptedEnd{"PlayerDiesRefusingTheRevive",
                                [](GameManagerBounty& m) {
                                    // Lethal damage to the player opens the revive prompt instead
                                    // of ending the match, so the script waits for the prompt and
                                    // refuses it. The wait is capped at 600 frames so that a
                                    // missing prompt fails the test and does not hang it.
                                    Kill(m.Player.Get());
                                    auto* revive = engine::Engine::FindObjectOfType<ReviveScreen>();
                                    for (int i = 0; i < 600 && !(revive && revive->Prompting()); ++i)
                                        engine::Engine::RunFrames(1);
                                    // A failed assertion returns from this lambda, so Refuse is
                                    // not reached through a null screen.
                                    ASSERT_TRUE(revive && revive->Prompting());
                                    revive->Refuse();
                                },
                                {"lost", "record zero"}},
                    ScriptedEnd{"BothDieInOneFrame",
                                [](GameManagerBounty& m) {
                                    // The enemy's death completes the match as a win at once, so
                                    // the loss reported straight after it is ignored.
                                    Kill(m.CurrentEnemy.Get());
                                    m.Complete(GameManagerBounty::CompletionData{}, false);
                                },
                                {"won", "record won"}},
                    ScriptedEnd{"Cancelled", [](GameManagerBounty& m) { m.CancelGame(); }, {"cancel"}},
                    ScriptedEnd{"DeathAfterCancel",
                                [](GameManagerBounty& m) {
                                    // The first cancel closes the match; neither the second cancel
                                    // nor the win may log anything more.
                                    m.CancelGame();
                                    m.CancelGame();
                                    m.Complete(GameManagerBounty::CompletionData{}, true);
                                },
                                {"cancel"}},
                    ScriptedEnd{"CancelAfterCompletion",
                                [](GameManagerBounty& m) {
                                    Kill(m.CurrentEnemy.Get());
                                    m.CancelGame();
                                },
                                {"won", "record won"}}),
    [](const testing::TestParamInfo<ScriptedEnd>& i) { return std::string(i.param.name); });

TEST_F(MatchTest, PauseWorksOnlyDuringTheFightFreezesTimeOnceShownAndRestoresIt) {
    registry->LoadLevel(bounty);
    // Eight frames take the load past its set-up, into the countdown, where the start time is
    // still negative.
    Frames(8);
    auto* pause = engine::Engine::FindObjectOfType<PauseMenu>();
    GameManagerBounty* match = GameManagerBounty::Instance();
    ASSERT_TRUE(pause && match);
    ASSERT_LT(match->startTime, 0.0f) << "still counting down";
    pause->pauseButton->onClick.Invoke();
    Frames(30);
    EXPECT_FALSE(pause->IsShowing()) << "no pause during the countdown";
    // With the 30 frames above this makes 120, two seconds at 60 frames a second, which outlasts
    // the 1.5 second countdown.
    Frames(90);
    ASSERT_TRUE(match->IsPlaying);
    pause->pauseButton->onClick.Invoke();
    // Play stops on the click itself, while the time scale drops to 0 only after the menu has
    // opened.
    EXPECT_FALSE(match->IsPlaying);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "time runs until the menu is fully shown";
    Frames(30);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    pause->continueButton->onClick.Invoke();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(match->IsPlaying);
    Frames(30);
    pause->pauseButton->onClick.Invoke();
    Frames(30);
    ASSERT_EQ(engine::Time::TimeScale(), 0.0f);
    // Completing while time is frozen must bring the pace back immediately; no frame runs before
    // the check.
    match->Complete(GameManagerBounty::CompletionData{}, false);  // completion while the menu is open
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(match->IsPlaying);
    pause->pauseButton->onClick.Invoke();
    Frames(30);
    EXPECT_FALSE(pause->IsShowing()) << "no pause after completion";
}

TEST_F(MatchTest, EndingAMatchLeavesNothingBehindAndTheNextStartsAfresh) {
    // A first match makes what the engine keeps once made (its tween runner, the match relay).
    PlayToTheFight();
    OnGameReadyEvents::Instance()->Clear();
    Frames(2);
    // The baseline is taken after one match has been played and cleared, so objects made once and
    // kept are not counted as leaks.
    const size_t before = engine::Engine::ObjectCount();
    for (int round = 0; round < 3; ++round) {
        GameManagerBounty& match = PlayToTheFight();
        Frames(240);  // shots fly, pools fill
        int oldCompletions = 0;
        match.OnComplete.Subscribe([&](bool) { ++oldCompletions; });
        OnGameReadyEvents::Instance()->Clear();
        Frames(2);
        // Names of the remaining objects go into the failure message, to show what was left
        // behind.
        std::string left;
        engine::Engine::ForEachObject([&](engine::SceneObject& o) { left += o.Name() + ";"; });
        EXPECT_EQ(engine::Engine::ObjectCount(), before) << "round " << round << ": " << left;
        EXPECT_EQ(GameManagerBase::InstanceBase(), nullptr);
        // Tearing a match down is not an ending, so its completion event must stay silent.
        EXPECT_EQ(oldCompletions, 0);
    }
}

}  // namespace
