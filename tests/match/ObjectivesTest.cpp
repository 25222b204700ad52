// A story level's objectives: the completed list and its file, the completers of each kind watching the
// player of a match, and the rows that show them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MatchTestSupport.h"
#include "combat/PlayerController.h"
#include "combat/PlayerInfo.h"
#include "combat/Target.h"
#include "combat/bullets/BulletSuperBase.h"
#include "combat/weapons/WeaponBase.h"
#include "combat/weapons/WeaponInfoBase.h"
#include "match/environment/EnvironmentManager.h"
#include "match/managers/GameManagerBoss.h"
#include "match/objectives/ObjectiveUI.h"
#include "match/objectives/ObjectivesManager.h"
#include "match/objectives/ObjectivesManagerInstance.h"
#include "match/objectives/match/HealthObjectiveCompleter.h"
#include "match/objectives/match/TimeObjectiveCompleter.h"
#include "match/objectives/shots/AccuracyObjectiveCompleter.h"
#include "match/objectives/shots/BulletsWithoutMissingObjectiveCompleter.h"
#include "match/objectives/shots/HeadshotObjectiveCompleter.h"
#include "match/objectives/shots/MissBulletsObjectiveCompleter.h"
#include "match/spawning/CharacterCreatorInfo.h"
#include "match/spawning/CharacterSpawner.h"
#include "persistence/SavesFileNames.h"
#include "platform/core/Application.h"
#include "platform/core/Files.h"
#include "platform/core/Templates.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Label.h"
#include "ui/UIAnimator.h"

namespace {

// Builds an objective of the given kind, leaving its other fields at that kind's defaults; tests
// that set no number rely on these, such as 10 headshots or 5 bullets in a row. The text key
// follows the id: "few" gives "objective.few", which the rows test adds to the language.
template <class Info>
std::shared_ptr<Info> Objective(const std::string& id) {
    auto info = std::make_shared<Info>();
    info->id = id;
    info->textId = "objective." + id;
    return info;
}

// Makes a new manager in memory without loading anything; Initialize does the reading. Two
// managers made with the same id share one file but not one list, which the tests use to tell what
// was written from what is merely remembered.
std::shared_ptr<ObjectivesManager> Level(const std::string& id,
                                         const std::vector<std::shared_ptr<ObjectiveBaseInfo>>& objectives) {
    auto manager = std::make_shared<ObjectivesManager>();
    manager->id = id;
    // The entries keep the order given, and a repeated id is not filtered out here, so a level
    // with two equal ids can be built and reaches ObjectivesDB.
    for (const auto& objective : objectives)
        manager->m_objectives.push_back({objective->id, objective});
    return manager;
}

// The path where a level's completed list is expected on disk. It goes through SavesFileNames so
// that a test can delete, spoil or look for the file without spelling its name.
std::string SaveFile(const std::string& id) {
    return engine::Files::Join(engine::Files::Join(engine::Application::PersistentDataPath(), "saves"),
                               SavesFileNames::Objective(id));
}

// A bullet that only carries the events a completer follows.
class TestBullet : public BulletSuperBase {
public:
    // Does nothing: the tests invoke OnHitTarget and OnMiss themselves to decide how a shot ends.
    void HandleImpactEffect(const BulletHitInfo&) override {}
    void Shoot(glm::vec2, glm::vec2) override {}
};

using ObjectivesStoreTest = testsupport::EngineTest;

// The list is read once per run and kept current by Complete; the file always holds the whole list.
TEST_F(ObjectivesStoreTest, CompletedIdsSurviveTheRunInTheLevelsFile) {
    // The level has no objectives at all: the completed list deals in plain ids and does not need
    // them to belong to the level.
    auto first = Level("chapter1_1", {});
    int loads = 0;
    first->Initialize([&] { ++loads; });
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(first->CompletedObjectives.empty()) << "a missing file is an empty list";

    int saved = 0;
    first->Complete({"headshots", "time"}, [&] { ++saved; });
    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(engine::Files::Exists(SaveFile("chapter1_1")));
    // "time" is already in the list, so "accuracy" alone is appended and the order of first
    // completion is kept. One new id among known ones is enough for a save and its callback.
    first->Complete({"time", "accuracy"}, [&] { ++saved; });
    EXPECT_EQ(saved, 2);
    // The callback runs again although the list is already in memory, so a caller can wait on
    // Initialize whether or not it is the first.
    first->Initialize([&] { ++loads; });
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(first->CompletedObjectives, (std::vector<std::string>{"headshots", "time", "accuracy"}))
        << "a second Initialize keeps the list in memory";

    // A new manager holds nothing in memory, so the ids it reports must have come from the file.
    auto again = Level("chapter1_1", {});
    again->Initialize({});
    EXPECT_EQ(again->CompletedObjectives, (std::vector<std::string>{"headshots", "time", "accuracy"}));
    EXPECT_TRUE(again->IsCompleted("time"));
    EXPECT_FALSE(again->IsCompleted("Time")) << "ids match exactly";

    auto other = Level("chapter1_2", {});
    other->Initialize({});
    EXPECT_TRUE(other->CompletedObjectives.empty()) << "each level has its own file";
}

TEST_F(ObjectivesStoreTest, CompletingNothingNewWritesNothing) {
    struct Case {
        std::vector<std::string> ids;
    };
    // No ids at all, an id already completed, and that same id given twice.
    for (const Case& c : {Case{{}}, Case{{"a"}}, Case{{"a", "a"}}}) {
        auto level = Level("known", {});
        level->Initialize({});
        level->Complete({"a"}, {});
        // With the file gone, a write by the next Complete would show as the file coming back. The
        // manager still knows "a" from memory.
        engine::Files::Delete(SaveFile("known"));
        bool called = false;
        level->Complete(c.ids, [&] { called = true; });
        EXPECT_FALSE(called) << c.ids.size();
        EXPECT_FALSE(engine::Files::Exists(SaveFile("known"))) << c.ids.size();
        // Matters when the check above has failed: a file left behind would be loaded by the next
        // case's Initialize.
        engine::Files::Delete(SaveFile("known"));
    }
}

// An unreadable file is not taken for an empty list: completing over it would write the file again
// without the ids it held. The next Initialize reads it again.
TEST_F(ObjectivesStoreTest, AnUnreadableFileIsReadAgainLater) {
    // No save has been made in this test yet, so the folder is created by hand before the spoiled
    // file is put there.
    engine::Files::CreateDirectories(engine::Files::Join(engine::Application::PersistentDataPath(), "saves"));
    engine::Files::WriteAtomic(SaveFile("broken"), "not a record");
    auto level = Level("broken", {});
    bool loaded = false;
    // A failed read does not call the callback and leaves the manager uninitialized, which is what
    // lets a later Initialize try the file again.
    level->Initialize([&] { loaded = true; });
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(level->IsInitialized());

    // A second manager on the same file puts it in order: once the spoiled file is deleted it
    // loads an empty list, and Complete then writes a readable one holding "kept".
    auto good = Level("broken", {});
    engine::Files::Delete(SaveFile("broken"));
    good->Initialize({});
    good->Complete({"kept"}, {});
    level->Initialize([&] { loaded = true; });
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(level->IsCompleted("kept"));
}

TEST_F(ObjectivesStoreTest, TwoObjectivesWithOneIdAreAnError) {
    // The two objectives are of different kinds, so the clash is in the id alone. It surfaces when
    // ObjectivesDB is asked for, not when the level is built.
    auto level = Level("twice", {Objective<HeadshotObjectiveInfo>("x"), Objective<TimeObjectiveInfo>("x")});
    EXPECT_THROW(level->ObjectivesDB(), std::logic_error);
    auto fine = Level("once", {Objective<HeadshotObjectiveInfo>("x"), Objective<TimeObjectiveInfo>("y")});
    EXPECT_EQ(fine->ObjectivesDB().size(), 2u);
}

TEST_F(ObjectivesStoreTest, EachKindWritesItsNumberIntoItsToken) {
    auto accuracy = Objective<AccuracyObjectiveInfo>("a");
    // The share is shown as a whole percentage: 0.6 times 100 must come out as "60" and not with
    // the rounding error. Seconds, in contrast, keep their fraction, as in "12.5".
    accuracy->percentage = 0.6f;  // 60.000004 in single precision
    auto health = Objective<HealthObjectiveInfo>("h");
    auto time = Objective<TimeObjectiveInfo>("t");
    time->secondsToComplete = 12.5f;
    auto headshots = Objective<HeadshotObjectiveInfo>("hs");
    auto row = Objective<BulletsWithoutMissingObjectiveInfo>("b");
    auto misses = Objective<MissBulletsObjectiveInfo>("m");
    struct Case {
        std::shared_ptr<ObjectiveBaseInfo> objective;
        const char* token;
        const char* value;
    };
    for (const Case& c :
         {Case{accuracy, "ACCURACY", "60"}, Case{health, "HEALTH", "50"}, Case{time, "SECONDS", "12.5"},
          Case{headshots, "HEADSHOTS", "10"}, Case{row, "BULLETS", "5"}, Case{misses, "MISSES", "50"}}) {
        c.objective->SetLocalizationTokens();
        // A token that was not set reads as "none", so the failure shows a plain mismatch.
        EXPECT_EQ(engine::Localization::GetToken(c.token).value_or("none"), c.value) << c.token;
    }
}

// A match with the player's character standing in the arena under a boss manager.
class ObjectivesMatchTest : public matchtest::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        engine::Templates::Instantiate("Arena");
        auto creator = engine::AssetDatabase::Load<CharacterCreatorInfo>("Data/Characters/PlayerCreator");
        auto info = engine::AssetDatabase::Load<PlayerInfo>("Data/Characters/Duelist");
        auto pistol = engine::AssetDatabase::Load<WeaponInfoBase>("Data/Weapons/Pistol");
        // The character arrives through the callback and not as a result, so frames are run before
        // it is required. If it is still missing, the assert ends the set-up and the test body is
        // not run.
        EnvironmentManager::Instance()->playerSpawner->Spawn(info, *creator, pistol,
                                                             [this](PlayerController& c) { player = &c; });
        Frames(30);
        ASSERT_TRUE(player);
        // The manager is created bare and given its player directly; no level is loaded, and Start
        // raises OnGameStart by hand.
        manager = engine::SceneObject::Create("Manager")->AddComponent<GameManagerBoss>();
        manager->Player = player;
        host = engine::SceneObject::Create("Objectives")->AddComponent<ObjectivesManagerInstance>();
    }
    // The host's completers, subscribed (first tick) and started (OnGameStart).
    void Start(std::shared_ptr<ObjectivesManager> level) {
        // The same host is set up again by tests that call Start several times; Completers then
        // holds those of the latest level.
        host->Setup(std::move(level));
        // This frame must come before the event: completers subscribe on their first tick, and one
        // that has not ticked yet would miss the start.
        Frames(1);
        manager->OnGameStart.Invoke();
    }
    // The index counts the host's completers in the level's order, with objectives completed
    // earlier left out. A wrong index or a wrong kind throws, through at() or the reference cast,
    // and so fails the test at once.
    template <class C>
    C& Completer(size_t i = 0) {
        return dynamic_cast<C&>(*host->Completers.at(i));
    }
    // Fires one bullet from the player's weapon, as the weapon announces it.
    TestBullet& Fire() {
        auto* bullet = engine::SceneObject::Create("Bullet")->AddComponent<TestBullet>();
        player->Weapon()->OnBulletShotMoreInfo.Invoke({0.0f, 0.0f}, {1.0f, 0.0f}, *bullet);
        // Kept in firing order, so that bullets[n] is the shot numbered n since the list was last
        // cleared.
        bullets.push_back(bullet);
        return *bullet;
    }
    // Announces a hit without dealing damage. The player stands in as the target, and the headshot
    // flag is the one field of the record that is set.
    void Hit(TestBullet& bullet, bool headshot = false) {
        BulletHitInfo record;
        record.isHeadshot = headshot;
        bullet.OnHitTarget.Invoke(*player, record);
    }

    PlayerController* player = nullptr;
    GameManagerBoss* manager = nullptr;
    ObjectivesManagerInstance* host = nullptr;
    std::vector<TestBullet*> bullets;
};

// Objectives completed in an earlier match get no completer; a win tries the rest and saves those met
// for the first time, a loss tries nothing and saves nothing.
TEST_F(ObjectivesMatchTest, AWonLevelSavesTheObjectivesMetForTheFirstTime) {
    auto headshots = Objective<HeadshotObjectiveInfo>("headshots");
    // One headshot is enough, so the single bullet of each round meets this objective, while the
    // misses objective stays unmet.
    headshots->amount = 1;
    auto misses = Objective<MissBulletsObjectiveInfo>("misses");
    auto time = Objective<TimeObjectiveInfo>("time");
    auto earlier = Level("level_a", {headshots, misses, time});
    earlier->Initialize({});
    earlier->Complete({"time"}, {});

    // The loss goes first, with the same headshot landed as in the win, so the result alone makes
    // the difference.
    for (bool win : {false, true}) {
        auto level = Level("level_a", {headshots, misses, time});
        Start(level);
        ASSERT_EQ(host->Completers.size(), 2u) << "no completer for an objective completed earlier";
        EXPECT_EQ(host->Completers[0]->Owner().Name(), "headshots");
        Hit(Fire(), true);
        host->HandleLevelCompletion(win);
        // Read through a new manager, so the check sees the file's contents and not the list that
        // the played level holds in memory.
        auto stored = Level("level_a", {});
        stored->Initialize({});
        if (win) {
            EXPECT_EQ(host->CompletedThisTime, std::vector<std::string>{"headshots"});
            EXPECT_EQ(stored->CompletedObjectives, (std::vector<std::string>{"time", "headshots"}));
        } else {
            EXPECT_TRUE(host->CompletedThisTime.empty());
            EXPECT_EQ(stored->CompletedObjectives, std::vector<std::string>{"time"});
        }
        // Puts the file back to "time" alone for the next round. A new manager is needed: the old
        // one already has "time" in memory, and completing a known id writes nothing.
        engine::Files::Delete(SaveFile("level_a"));
        earlier = Level("level_a", {});
        earlier->Initialize({});
        earlier->Complete({"time"}, {});
    }
}

TEST_F(ObjectivesMatchTest, ShotCountingKindsNeedAWinAndTheirNumber) {
    auto accuracy = Objective<AccuracyObjectiveInfo>("accuracy");
    // A share of 1 means that each bullet shot has to hit.
    accuracy->percentage = 1.0f;
    auto headshots = Objective<HeadshotObjectiveInfo>("headshots");
    headshots->amount = 3;
    auto misses = Objective<MissBulletsObjectiveInfo>("misses");
    misses->amount = 2;
    Start(Level("shots", {accuracy, headshots, misses}));
    EXPECT_FALSE(Completer<AccuracyObjectiveCompleter>(0).TryToComplete(true)) << "no bullet shot yet";
    // All ten bullets hit and the first three are headshots: accuracy is 10 / 10 = 1, the headshot
    // count is 3 of 3, and the misses are 0 of 2.
    for (int i = 0; i < 10; ++i)
        Hit(Fire(), i < 3);
    EXPECT_EQ(Completer<AccuracyObjectiveCompleter>(0).bulletsShot, 10);
    EXPECT_EQ(Completer<HeadshotObjectiveCompleter>(1).count, 3);
    EXPECT_FALSE(Completer<AccuracyObjectiveCompleter>(0).TryToComplete(false));
    EXPECT_TRUE(Completer<AccuracyObjectiveCompleter>(0).TryToComplete(true)) << "10 of 10 against 1";
    EXPECT_TRUE(Completer<HeadshotObjectiveCompleter>(1).TryToComplete(true));
    EXPECT_FALSE(Completer<MissBulletsObjectiveCompleter>(2).TryToComplete(true));
    // Each of these counts as a shot as well as a miss. Two misses meet the misses objective, and
    // accuracy falls to 10 / 12, about 0.83.
    Fire().OnMiss.Invoke();
    Fire().OnMiss.Invoke();
    EXPECT_TRUE(Completer<MissBulletsObjectiveCompleter>(2).TryToComplete(true));
    EXPECT_FALSE(Completer<AccuracyObjectiveCompleter>(0).IsCompleted() &&
                 Completer<AccuracyObjectiveCompleter>(0).TryToComplete(true))
        << "10 of 12 no longer meets 1";
}

// Bullets are numbered in firing order; a run completes at a hit whose predecessors in the list hit.
TEST_F(ObjectivesMatchTest, BulletsInARow) {
    struct Step {
        char what;  // 'h' hit, 'm' miss
        int shot;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool done;
    };
    // Five in a row are needed. In the second case the miss of shot 2 also discards 0 and 1,
    // leaving 3 to 6, which is four. In the fourth, shots 0 to 4 have all hit, but the last hit is
    // shot 3, with just three before it, so its run is four. The fifth case adds shot 5, which has
    // five hits before it and completes.
    const std::vector<Case> cases = {
        {"five in order", {{'h', 0}, {'h', 1}, {'h', 2}, {'h', 3}, {'h', 4}}, true},
        {"a miss drops it and the earlier ones",
         {{'h', 0}, {'h', 1}, {'m', 2}, {'h', 3}, {'h', 4}, {'h', 5}, {'h', 6}},
         false},
        {"five after the miss", {{'h', 0}, {'m', 2}, {'h', 3}, {'h', 4}, {'h', 5}, {'h', 6}, {'h', 7}}, true},
        {"out of order completes at the next hit", {{'h', 0}, {'h', 1}, {'h', 2}, {'h', 4}, {'h', 3}}, false},
        {"out of order, then shot 5", {{'h', 0}, {'h', 1}, {'h', 2}, {'h', 4}, {'h', 3}, {'h', 5}}, true},
    };
    for (const Case& c : cases) {
        // Shot numbers in the steps are indexes into this list, so bullets of the previous case
        // have to go first.
        bullets.clear();
        Start(Level("row", {Objective<BulletsWithoutMissingObjectiveInfo>("row")}));
        // All eight are fired before any is resolved, which fixes their numbers and lets the steps
        // report hits and misses in another order. The highest number used is 7.
        for (int i = 0; i < 8; ++i)
            Fire();
        for (const Step& s : c.steps) {
            if (s.what == 'h') {
                Hit(*bullets[static_cast<size_t>(s.shot)]);
            } else {
                bullets[static_cast<size_t>(s.shot)]->OnMiss.Invoke();
            }
        }
        auto& row = Completer<BulletsWithoutMissingObjectiveCompleter>();
        EXPECT_EQ(row.done, c.done) << c.name;
        EXPECT_EQ(row.TryToComplete(true), c.done) << c.name;
        EXPECT_FALSE(row.TryToComplete(false) && !c.done) << c.name;
    }
}

TEST_F(ObjectivesMatchTest, HealthAtExactlyTheShareMeetsBothSides) {
    struct Case {
        HealthObjectiveInfo::Type type;
        uint64_t damage;  // of the base health, in quarters
        bool win;
        bool met;
    };
    const uint64_t base = player->BaseHealth;
    // Quarters are taken by integer division; with a remainder, two quarters of damage would not
    // leave exactly half, and the boundary cases would test something else.
    ASSERT_EQ(base % 4, 0u);
    // The default share is half. With a base of 100, two quarters of damage leave 50, which meets
    // both Greater and Lower; three leave 25, too little for Greater, and one leaves 75, too much
    // for Lower. The last case has full health but a lost match.
    for (const Case& c : {Case{HealthObjectiveInfo::Type::Greater, 2, true, true},
                          Case{HealthObjectiveInfo::Type::Greater, 3, true, false},
                          Case{HealthObjectiveInfo::Type::Lower, 2, true, true},
                          Case{HealthObjectiveInfo::Type::Lower, 1, true, false},
                          Case{HealthObjectiveInfo::Type::Greater, 0, false, false}}) {
        auto health = Objective<HealthObjectiveInfo>("health");
        health->type = c.type;
        Start(Level("health", {health}));
        // Sets an absolute value, so the health left by the previous case does not matter.
        player->SetHealth(base - base / 4 * c.damage);
        EXPECT_EQ(Completer<HealthObjectiveCompleter>().TryToComplete(c.win), c.met)
            << static_cast<int>(c.type) << " " << c.damage;
    }
}

// The health kind also tries itself when the match completes.
TEST_F(ObjectivesMatchTest, HealthTriesItselfAtTheMatchsEnd) {
    Start(Level("health", {Objective<HealthObjectiveInfo>("health")}));
    // The test does not call HandleLevelCompletion or TryToComplete: the manager's completion
    // alone has to reach the completer, and the unhurt player meets the default objective.
    manager->Complete(true);
    EXPECT_EQ(host->CompletedThisTime, std::vector<std::string>{"health"});
}

TEST_F(ObjectivesMatchTest, TimeCountsFromTheMatchsStart) {
    Start(Level("time", {Objective<TimeObjectiveInfo>("time")}));
    // At 60 frames a second the default 20 s are 1200 frames, so this stops one short of the
    // limit, and the 1202 below go just past it.
    Frames(1199);
    EXPECT_TRUE(Completer<TimeObjectiveCompleter>().TryToComplete(true)) << "won within 20 s of the start";
    // Starting again gives a new completer whose time runs from the new OnGameStart; the frames
    // already run do not count towards it.
    Start(Level("time", {Objective<TimeObjectiveInfo>("time")}));
    Frames(1202);
    EXPECT_FALSE(Completer<TimeObjectiveCompleter>().TryToComplete(true));
}

// A row shows its objective's text with the number one frame after set-up, and its check mark when the
// level has the objective completed; two rows of one kind show the value set last.
TEST_F(ObjectivesMatchTest, RowsShowTheTextAndTheCheckMark) {
    // The keys are the textId values that Objective makes from "few" and "many". Both texts use
    // the same token, which is what lets one row's number show up in the other.
    engine::Localization::AddLanguage(
        engine::Localization::CurrentLanguage(),
        {{"objective.few", "Land {HEADSHOTS} headshots"}, {"objective.many", "Land {HEADSHOTS} headshots"}});
    auto few = Objective<HeadshotObjectiveInfo>("few");
    few->amount = 3;
    // Keeps the default of 10, so a "3" in its row can come from nowhere but the other objective.
    auto many = Objective<HeadshotObjectiveInfo>("many");
    auto level = Level("rows", {few, many});
    // The list has to be loaded and "few" completed before the rows are set up, as the check mark
    // depends on it.
    level->Initialize({});
    level->Complete({"few"}, {});
    // The label and the check mark's animator are wired by hand here, before any Setup uses the
    // row.
    auto makeRow = [](const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        auto* row = object->AddComponent<ObjectiveUI>();
        row->text = object->AddComponent<engine::Label>();
        row->checkMarkAnimator = engine::SceneObject::Create("check", object)->AddComponent<UIAnimator>();
        return row;
    };
    ObjectiveUI* first = makeRow("first");
    ObjectiveUI* second = makeRow("second");
    first->Setup(level, few);
    EXPECT_EQ(first->text->text, "") << "the text comes a frame later";
    Frames(1);
    EXPECT_EQ(first->text->text, "Land 3 headshots");
    // The order matters: the second row sets the token to 10, then the first sets it back to 3.
    // Both texts are filled in a frame later, so both read 3.
    second->Setup(level, many);
    first->Setup(level, few);
    Frames(1);
    EXPECT_EQ(first->text->text, "Land 3 headshots");
    EXPECT_EQ(second->text->text, "Land 3 headshots") << "the token is global";
    EXPECT_TRUE(first->checkMarkAnimator->Showing());
    EXPECT_FALSE(second->checkMarkAnimator->Showing());
}

}  // namespace
