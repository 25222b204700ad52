// The story match managers from set-up to the level's completion, and the story result screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MatchTestSupport.h"
#include "combat/PlayerAnimationBase.h"
#include "combat/PlayerController.h"
#include "combat/input/GameInputManager.h"
#include "combat/input/PlayerInput.h"
#include "combat/input/TouchMovementType.h"
#include "content/match/StoryContent.h"
#include "match/hud/HUDManagerBasic.h"
#include "match/hud/TargetUI.h"
#include "match/loading/GameBossLoaderInfo.h"
#include "match/loading/OnGameReadyEvents.h"
#include "match/managers/GameManagerBoss.h"
#include "match/managers/GameManagerWithTutorial.h"
#include "match/managers/GameManagerXMinionsOnTime.h"
#include "match/managers/MatchCharacters.h"
#include "match/objectives/ObjectiveUI.h"
#include "match/objectives/ObjectiveUIManager.h"
#include "match/objectives/ObjectivesManager.h"
#include "match/objectives/ObjectivesManagerInstance.h"
#include "match/objectives/shots/HeadshotObjectiveInfo.h"
#include "match/pause/PauseMenu.h"
#include "match/results/AfterGameScreenBounty.h"
#include "match/results/FinishGameStory.h"
#include "match/spawning/CharacterSpawner.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/PreferenceStore.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "tutorials/FeaturesManager.h"
#include "tutorials/TutorialBase.h"
#include "tutorials/TutorialManagerBase.h"
#include "tutorials/cinematics/CinematicControllerBase.h"
#include "ui/bars/BarUI.h"
#include "ui/menus/StoryStartMenu.h"

namespace {

// A runner that records the steps it is asked to start.
class RecordingRunner : public Utilities::Tutorial::TutorialManagerBase {
public:
    std::vector<std::string> started;
    void StartTutorialsSequence(std::function<void(bool)> hasTutorials,
                                std::function<void(bool)> onFinalize) override {
        if (hasTutorials) hasTutorials(false);
        if (onFinalize) onFinalize(false);
    }
    void StartTutorial(const std::string& id) override { started.push_back(id); }
};

using Record = GameManagerStory::CompletionData;

class StoryMatchTest : public matchtest::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        registry->Intialize();
        first = engine::AssetDatabase::Load<LevelInfo>("Data/Levels/Story/Laboratory1");
        second = engine::AssetDatabase::Load<LevelInfo>("Data/Levels/Story/Laboratory2");
        railway = engine::AssetDatabase::Load<LevelInfo>("Data/Levels/Story/Railway1");
        // The loaded assets outlive a test: each test reads its own data folder's objectives.
        for (const auto& level : {first, second, railway}) {
            ObjectivesManager fresh;
            fresh.id = level->objectives.id;
            fresh.m_objectives = level->objectives.m_objectives;
            level->objectives = fresh;
        }
    }
    // The registry outlives a test too: its story order goes with it.
    void TearDown() override {
        std::vector<Chapter> chapters = registry->m_chapters;
        registry->m_chapters.clear();
        registry->Intialize();
        registry->m_chapters = chapters;
        MatchTest::TearDown();
    }
    // The level opened as the registry opens it, the match tree built until the manager's set-up.
    template <class Manager>
    Manager& Load(const std::shared_ptr<LevelInfo>& level) {
        registry->LoadLevel(level);
        Frames(9);
        auto* manager = dynamic_cast<Manager*>(GameManagerBase::InstanceBase());
        EXPECT_TRUE(manager);
        return *manager;
    }
    // Records what the manager announces.
    void Listen(GameManagerStory& manager) {
        manager.OnComplete.Subscribe(manager, [this](bool win) { events.push_back(win ? "won" : "lost"); });
        manager.OnCompleteData.Subscribe(manager, [this](const Record& r) {
            events.push_back("record");
            records.push_back(r);
        });
        manager.OnFightStart.Subscribe(manager, [this] { events.push_back("fight"); });
        manager.OnCountdownStart.Subscribe(
            manager, [this](float s) { events.push_back("countdown " + std::to_string(s)); });
    }

    std::shared_ptr<LevelInfo> first, second, railway;
    std::vector<std::string> events;
    std::vector<Record> records;
};

// A story level loads its boss manager with its spawners, boss and cut scene; starting plays the cut
// scene without the HUD, then counts down 1.5 s and fights. A loss raises the record at once; a win is booked
// with the registry, which does not answer.
TEST_F(StoryMatchTest, ALevelCountsDownFightsAndCompletes) {
    engine::PreferenceStore::SetInt("tutorial_basics", 1);  // the moves were learnt: no steps first
    auto& manager = Load<GameManagerBoss>(first);
    EXPECT_EQ(GameManagerStory::InstanceStory(), &manager);
    EXPECT_EQ(manager.CurrentLevel, first);
    EXPECT_TRUE(manager.EnemySpawner && manager.PlayerSpawner);
    ASSERT_EQ(manager.enemyTemplates.size(), 1u);
    ASSERT_TRUE(manager.objectivesManager);
    EXPECT_EQ(manager.objectivesManager->Completers.size(), 3u);
    Listen(manager);

    ASSERT_TRUE(manager.cinematics) << "the level's cut scene";
    EXPECT_EQ(manager.cinematics->Owner().Name(), "cinematics");
    manager.PlayCinematic(true, true);
    EXPECT_FALSE(HUDManager::InstanceBase()->Owner().ActiveSelf()) << "no HUD over the cut scene";
    Frames(2);
    EXPECT_TRUE(events.empty());
    manager.cinematics->SkipAll();
    for (int i = 0; i < 600 && events.size() < 2; ++i)
        Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"countdown 1.500000", "fight"}));
    EXPECT_TRUE(HUDManager::InstanceBase()->Owner().ActiveSelf());
    EXPECT_FALSE(manager.cinematics->Owner().ActiveSelf()) << "the cut scene is put away";
    EXPECT_TRUE(manager.IsPlaying);

    events.clear();
    manager.StopGame();
    manager.CompleteLevel(false);
    EXPECT_EQ(events, (std::vector<std::string>{"lost", "record"}));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].completed);
    EXPECT_EQ(records[0].currentLevel, "laboratory_1");
    EXPECT_EQ(records[0].nextLevel, std::optional<std::string>("laboratory_2"));
    EXPECT_TRUE(records[0].newCompletedObjectives.empty()) << "a loss completes no objective";

    events.clear();
    manager.CompleteLevel(true);
    EXPECT_EQ(events, std::vector<std::string>{"won"}) << "the registry books no story win";
}

// Both sides stand once the level is set up: the player on its stack, the level's boss on the other,
// both bound to the HUD; the set-up is announced once although it runs twice (at the end of loading and
// when the start menu starts the level). Whoever falls first decides the level (a win completes the
// objectives met; the loss that follows in the second case completes none), and the other's death then
// changes nothing; both characters fade out afterwards.
TEST_F(StoryMatchTest, BothSidesStandAndTheFirstDeathDecidesTheLevel) {
    struct Case {
        bool bossFalls;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{true, {"won"}}, Case{false, {"lost", "record"}}}) {
        registry->LoadLevel(railway);
        for (int i = 0; i < 10 && !GameManagerBoss::Instance(); ++i)
            Frames(1);
        ASSERT_TRUE(GameManagerBoss::Instance());
        GameManagerBoss& manager = *GameManagerBoss::Instance();
        int setups = 0;
        std::vector<PlayerController*> enemies;
        manager.OnGameSetup.Subscribe(manager, [&] { ++setups; });
        manager.OnEnemySet.Subscribe(manager, [&](PlayerController& enemy) { enemies.push_back(&enemy); });
        Listen(manager);
        for (int i = 0; i < 300 && !manager.IsPlaying; ++i)
            Frames(1);
        ASSERT_TRUE(manager.IsPlaying) << "the start menu starts the level and the fight begins";
        auto* banner = Root()->GetComponentInChildren<StoryStartMenu>(true);
        ASSERT_TRUE(banner);
        EXPECT_FALSE(banner->IsShowing()) << "the start banner leaves the fight";
        EXPECT_EQ(setups, 1);
        ASSERT_TRUE(manager.Player && manager.CurrentEnemy);
        EXPECT_EQ(enemies, std::vector<PlayerController*>{manager.CurrentEnemy.Get()});
        EXPECT_EQ(manager.m_currentEnemy, 0);
        EXPECT_EQ(manager.Player->Platforms(), manager.PlayerSpawner->platform.Get());
        EXPECT_EQ(manager.CurrentEnemy->Platforms(), manager.EnemySpawner->platform.Get());
        EXPECT_NE(manager.CurrentEnemy->Info(), manager.Player->Info());
        auto* hud = dynamic_cast<HUDManagerBasic*>(HUDManager::InstanceBase());
        ASSERT_TRUE(hud);
        EXPECT_EQ(hud->m_playerTarget->target.Get(), manager.Player.Get());
        EXPECT_EQ(hud->m_enemyTarget->target.Get(), manager.CurrentEnemy.Get());

        events.clear();
        engine::Ref<PlayerAnimationBase> looks[] = {MatchCharacters::LookOf(*manager.Player),
                                                    MatchCharacters::LookOf(*manager.CurrentEnemy)};
        ASSERT_TRUE(looks[0] && looks[1]);
        PlayerController& first = c.bossFalls ? *manager.CurrentEnemy : *manager.Player;
        PlayerController& second = c.bossFalls ? *manager.Player : *manager.CurrentEnemy;
        first.TakeDamage(first.Health());
        Frames(1);
        second.TakeDamage(second.Health());
        Frames(1);
        EXPECT_EQ(events, c.expected) << (c.bossFalls ? "boss falls" : "player falls");
        EXPECT_FALSE(manager.IsPlaying);
        // The win tries the objectives: the boss is beaten with the player's health untouched.
        EXPECT_EQ(railway->objectives.CompletedObjectives,
                  (std::vector<std::string>{"beat_the_boss", "half_health"}));
        if (!c.bossFalls) {
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(records[0].currentLevel, "railway_1");
            EXPECT_FALSE(records[0].completed);
        }
        Frames(300);
        EXPECT_FALSE(looks[0] || looks[1]) << "both faded out";
        OnGameReadyEvents::Instance()->Clear();
        Frames(1);
        events.clear();
        records.clear();
    }
}

// A story level's pause menu lists the level's objectives in its order, those completed in an earlier
// match with their check mark.
TEST_F(StoryMatchTest, ThePauseMenuListsTheLevelsObjectives) {
    first->objectives.Initialize({});
    first->objectives.Complete({"headshots"}, {});
    Load<GameManagerBoss>(first);
    auto* list = Root()->FindChild("Pause")->GetComponentInChildren<ObjectiveUIManager>(true);
    ASSERT_TRUE(list);
    const engine::SceneObject& rows = list->Owner();
    ASSERT_EQ(Children(rows), (std::vector<std::string>{"beat_the_boss", "headshots", "quick"}));
    for (size_t i = 0; i < rows.ChildCount(); ++i) {
        auto* row = rows.Child(i)->GetComponent<ObjectiveUI>();
        ASSERT_TRUE(row);
        EXPECT_EQ(row->checkMarkAnimator->Showing(), i == 1) << rows.Child(i)->Name();
    }
}

// Leaving through the pause menu, or a level that cannot be set up (here: no boss to spawn), goes back
// to the menu half a second later; a failed set-up says why.
TEST_F(StoryMatchTest, ACancelledLevelGoesBackToTheMenu) {
    struct Case {
        bool withBoss;
        std::string message;
    };
    for (const Case& c : {Case{true, ""}, Case{false, "match.error.setup"}}) {
        auto level = engine::CloneAsset(*railway);
        auto loader = engine::CloneAsset(dynamic_cast<const GameBossLoaderInfo&>(*railway->loader.Get()));
        if (!c.withBoss) loader->enemiesTemplates.clear();
        level->loader.asset = loader;
        std::vector<std::string> messages;
        // Dropped at the end of the case, also when an assertion ends it early.
        struct Heard {
            engine::Subscription handle;
            ~Heard() { AfterGameScreenBounty::OnReturnedWithMessage().Unsubscribe(handle); }
        } heard{AfterGameScreenBounty::OnReturnedWithMessage().Subscribe(
            [&messages](const std::string& id) { messages.push_back(id); })};
        registry->LoadLevel(level);
        Frames(9);
        auto* manager = dynamic_cast<GameManagerBoss*>(GameManagerBase::InstanceBase());
        ASSERT_TRUE(manager);
        if (c.withBoss) {
            for (int i = 0; i < 300 && !manager->IsPlaying; ++i)
                Frames(1);
            ASSERT_TRUE(manager->IsPlaying);
            Root()->FindChild("Pause")->GetComponentInChildren<PauseMenu>(true)->Cancel();
        }
        Frames(20);
        EXPECT_TRUE(Root()) << "half a second first";
        Frames(20);
        EXPECT_FALSE(Root()) << "the match is gone";
        EXPECT_EQ(messages,
                  c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    }
}

TEST_F(StoryMatchTest, WithoutAnOpenLevelTheSceneBelongsToNoStoryLevel) {
    registry->UnloadLevel();
    auto* manager = engine::SceneObject::Create("Manager")->AddComponent<GameManagerBoss>();
    Listen(*manager);
    manager->SetupGame();
    EXPECT_TRUE(Logged("Scene doesnt belongs to any story level"));
    manager->CompleteLevel(false);
    EXPECT_TRUE(events.empty());
}

// The timed fight reads its clock on every tenth frame: it ends up to nine frames after the target time,
// won only with enough minions defeated.
TEST_F(StoryMatchTest, TheClockEndsATimedFight) {
    for (int32_t count : {29, 30}) {
        engine::SceneObject* object = engine::SceneObject::Create("Timed");
        auto* manager = object->AddComponent<GameManagerXMinionsOnTime>();
        std::vector<float> starts;
        manager->OnStartTime.Subscribe(*manager, [&](float start, float target) {
            starts.push_back(start);
            EXPECT_FLOAT_EQ(target, 1.0f);
        });
        Listen(*manager);
        manager->CurrentLevel = first;
        manager->LevelManager = registry;
        manager->targetTime = 1.0f;
        manager->CurrentCount = count;
        manager->StartAfterTutorials();
        EXPECT_EQ(starts.size(), 1u);
        const float start = engine::Time::ScaledTime();
        while (events.size() < 2 && engine::Time::ScaledTime() - start < 2.0f)
            Frames(1);
        EXPECT_GE(engine::Time::ScaledTime() - start, 1.0f);
        EXPECT_LE(engine::Time::ScaledTime() - start, 1.0f + 10.0f / 60.0f);
        EXPECT_EQ(engine::Time::FrameCount() % 10, 0);
        const std::vector<std::string> expected = count >= 30
                                                      ? std::vector<std::string>{"fight", "won"}
                                                      : std::vector<std::string>{"fight", "lost", "record"};
        ASSERT_EQ(events, expected) << count;
        EXPECT_FALSE(manager->IsPlaying);
        events.clear();
        engine::Engine::Destroy(object);
        Frames(1);
    }
}

// Four objectives, one completed in an earlier match and one in this one: the bar starts at a quarter and
// fills to a half 0.4 s later; the new one's row has the new look. A loss offers another try only.
TEST_F(StoryMatchTest, TheResultScreenShowsTheObjectivesAndTheLevelsShare) {
    auto level = engine::CloneAsset(*first);
    level->objectives = {};
    level->objectives.id = "result_level";
    for (const char* id : {"a", "b", "c", "d"}) {
        auto objective = std::make_shared<HeadshotObjectiveInfo>();
        objective->id = id;
        level->objectives.m_objectives.push_back({id, objective});
    }
    level->objectives.Initialize({});
    level->objectives.Complete({"a", "c"}, {});
    registry->LoadLevel(level);
    Frames(9);
    auto* manager = dynamic_cast<GameManagerStory*>(GameManagerBase::InstanceBase());
    ASSERT_TRUE(manager);
    FinishGameStory* screen =
        engine::Engine::Find("FinishGameScreen")->GetComponentInChildren<FinishGameStory>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->Owner().ActiveSelf()) << "the selector switches the story screen on";

    Record won{true, level->id, std::nullopt, {"c"}};
    screen->Show(won);
    EXPECT_FLOAT_EQ(screen->levelProgress->value, 0.25f);
    Frames(30);
    EXPECT_FLOAT_EQ(screen->levelProgress->value, 0.5f);
    ASSERT_EQ(screen->objectivesContainer->ChildCount(), 4u);
    EXPECT_EQ(screen->objectivesContainer->Child(2)->Name(), "c");
    EXPECT_TRUE(screen->objectivesContainer->Child(2)->FindChild("New")) << "completed in this match";
    EXPECT_FALSE(screen->objectivesContainer->Child(0)->FindChild("New"));
    EXPECT_TRUE(screen->completedContainer->ActiveSelf());
    EXPECT_FALSE(screen->failedContainer->ActiveSelf());
    EXPECT_FALSE(screen->continueButton->Owner().ActiveSelf()) << "no next level";
    EXPECT_FALSE(screen->retryButton->Owner().ActiveSelf());

    Record lost{false, level->id, std::string("laboratory_2"), {}};
    screen->Show(lost);
    Frames(1);
    EXPECT_EQ(screen->objectivesContainer->ChildCount(), 4u) << "a second showing does not add rows";
    EXPECT_TRUE(screen->failedContainer->ActiveSelf());
    EXPECT_TRUE(screen->retryButton->Owner().ActiveSelf());
    EXPECT_FALSE(screen->continueButton->Owner().ActiveSelf());
}

// The record from a completed level reaches the screen after a slowed second.
TEST_F(StoryMatchTest, TheRecordShowsTheScreenAfterASlowedSecond) {
    auto& manager = Load<GameManagerBoss>(first);
    FinishGameStory* screen =
        engine::Engine::Find("FinishGameScreen")->GetComponentInChildren<FinishGameStory>();
    ASSERT_TRUE(screen);
    manager.CompleteLevel(false);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
    Frames(125);  // a second of game time at half pace
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(screen->IsShowing());
    EXPECT_TRUE(screen->failedContainer->ActiveSelf());
}

// Trying again ends this match before the level opens once more: the new match has its own manager.
TEST_F(StoryMatchTest, RetryingReplacesTheMatch) {
    engine::Ref<GameManagerBoss> old(&Load<GameManagerBoss>(first));
    FinishGameStory* screen =
        engine::Engine::Find("FinishGameScreen")->GetComponentInChildren<FinishGameStory>();
    ASSERT_TRUE(screen);
    screen->Show(Record{false, first->id, std::nullopt, {}});
    Frames(1);
    screen->retryButton->onClick.Invoke();
    Frames(9);
    int roots = 0;
    engine::Engine::ForEachObject([&](engine::SceneObject& o) { roots += o.Name() == "Level Loader"; });
    EXPECT_EQ(roots, 1);
    EXPECT_FALSE(old) << "the first match is gone";
    EXPECT_TRUE(dynamic_cast<GameManagerBoss*>(GameManagerBase::InstanceBase()));
    EXPECT_EQ(registry->PlayingLevel(), first);
}

// The first level teaches the moves with the player's own hands before its first fight: the boss stands
// switched off, a hop completes the moving step, the shooting step frees the trigger and its shot starts
// the fight. A player whose shooting step was learnt earlier (on another device: the flag is kept per
// device) fights as soon as the moving step is done.
TEST_F(StoryMatchTest, TheFirstLevelTeachesTheMovesWithThePlayersInput) {
    struct Case {
        bool shootingLearnt;
        std::vector<std::string> steps;
    };
    UserInfo::SetTouchMovementType(TouchMovementType::Tap);
    for (const Case& c : {Case{false, {"move", "shoot"}}, Case{true, {"move"}}}) {
        if (c.shootingLearnt)
            Utilities::Tutorial::FeaturesManager::Instance().Saver().CompleteTutorial("shoot", {}, {});
        auto& manager = Load<GameManagerWithTutorial>(first);
        Listen(manager);
        ASSERT_TRUE(manager.tutorials);
        std::vector<std::string> steps;
        for (const auto& step : manager.tutorials->tutorialsList)
            step->OnStart.Subscribe(manager, [&steps, id = step->id] { steps.push_back(id); });
        // The start menu starts the level: the cut scene plays without the HUD.
        for (int i = 0; i < 120 && HUDManager::InstanceBase()->Owner().ActiveSelf(); ++i)
            Frames(1);
        manager.cinematics->SkipAll();
        for (int i = 0; i < 300 && steps.empty(); ++i)
            Frames(1);
        ASSERT_TRUE(manager.Player && manager.CurrentEnemy);
        EXPECT_FALSE(manager.CurrentEnemy->Enabled()) << "the boss waits";
        EXPECT_TRUE(manager.CurrentEnemy->Owner().ActiveInHierarchy()) << "in sight";
        auto* hands = manager.Player->GetComponent<PlayerInput>();
        ASSERT_TRUE(hands);
        EXPECT_EQ(hands->CanShoot, c.shootingLearnt);

        GameInputManager& input = *GameInputManager::Instance();
        input.Up({0, 0});
        Frames(1);
        if (!c.shootingLearnt) {
            EXPECT_TRUE(events.empty()) << "no fight before the shot";
            EXPECT_TRUE(hands->CanShoot);
            input.OnShoot.Invoke({900, 500}, 0.0f);
            Frames(1);
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(events, std::vector<std::string>{"fight"}) << "no countdown after the steps";
        EXPECT_TRUE(manager.CurrentEnemy->Enabled());
        EXPECT_EQ(engine::PreferenceStore::GetInt("tutorial_basics"), 1);
        engine::PreferenceStore::SetInt("tutorial_basics", 0);
        OnGameReadyEvents::Instance()->Clear();
        Frames(1);
        events.clear();
    }
}

}  // namespace

namespace {

// The first run teaches the moves at once, without a countdown, and fights when the last step is done;
// the flag kept in the preferences makes the next run count down like the plain boss duel.
TEST_F(StoryMatchTest, TheBasicsAreTaughtOnceBeforeTheFirstFight) {
    for (int run = 0; run < 2; ++run) {
        engine::SceneObject* object = engine::SceneObject::Create("Tutorial Duel");
        auto* manager = object->AddComponent<GameManagerWithTutorial>();
        auto* runner = object->AddComponent<RecordingRunner>();
        auto* step = object->AddComponent<Utilities::Tutorial::TutorialBase>();
        runner->tutorialsList.emplace_back(step);
        manager->tutorials = runner;
        Listen(*manager);
        manager->StartGame();
        Frames(100);
        if (run == 0) {
            EXPECT_EQ(runner->started, std::vector<std::string>{"move"});
            EXPECT_TRUE(manager->IsPlaying);
            EXPECT_TRUE(events.empty()) << "no countdown and no fight before the steps are done";
            step->OnComplete.Invoke();
            EXPECT_EQ(events, std::vector<std::string>{"fight"});
            EXPECT_EQ(engine::PreferenceStore::GetInt("tutorial_basics"), 1);
        } else {
            EXPECT_TRUE(runner->started.empty());
            EXPECT_EQ(events, (std::vector<std::string>{"countdown 1.500000", "fight"}));
        }
        events.clear();
        engine::Engine::Destroy(object);
        Frames(1);
    }
}

}  // namespace
