/*
 * Checks how a tutorial runner walks through its steps: which one it starts, when it moves on,
 * when it reports the end and when it removes itself. Runner() chains plain steps made by Step(),
 * which report into log, and CompleteCurrent() finishes the running step, upon which the runner
 * follows nextTutorial. Steps completed earlier must be stored with CompletedEarlier() before the
 * runner is built, because the steps ask the store when they are created. The later tests cover
 * the map runner and the steps that a button or an opened menu completes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "persistence/SaversTest.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "tutorials/FeaturesManager.h"
#include "tutorials/runners/DefaultTutorialManager.h"
#include "tutorials/runners/MapTutorialManager.h"
#include "tutorials/steps/OpenMenuTutorial.h"
#include "tutorials/steps/TutorialWithContinueButton.h"
#include "ui/MenuBase.h"
#include "ui/MenuNavigation.h"

namespace {

using engine::SceneObject;
using Utilities::Tutorial::DefaultTutorialManager;
using Utilities::Tutorial::FeaturesManager;
using Utilities::Tutorial::MapTutorialManager;
using Utilities::Tutorial::OpenMenuTutorial;
using Utilities::Tutorial::TutorialBase;
using Utilities::Tutorial::TutorialManagerBase;
using Utilities::Tutorial::TutorialWithContinueButton;
using Strings = std::vector<std::string>;

// A runner over plain steps that the test completes by hand; every start, completion and end of the
// sequence goes into `log`.
class TutorialRunnerTest : public testsavers::SaversTest {
protected:
    static void CompletedEarlier(const Strings& ids) {
        for (const std::string& id : ids)
            FeaturesManager::Instance().Saver().CompleteTutorial(id, {}, {});
    }

    TutorialBase* Step(SceneObject& runner, const std::string& id) {
        auto* step = SceneObject::Create(id, &runner)->AddComponent<TutorialBase>();
        step->id = id;
        // The id is captured by copy because the handlers run after this call has returned, when
        // the caller's string may be gone.
        step->OnStart.Subscribe([this, id] { log.push_back("start " + id); });
        step->OnComplete.Subscribe([this, id] { log.push_back("complete " + id); });
        return step;
    }

    // A default runner whose list holds the steps `ids` in order, each linked to the following one.
    DefaultTutorialManager* Runner(const Strings& ids) {
        // The build is held open until the list, the links and the handlers are in place, because
        // a runner that finds nothing to run at its creation removes itself.
        engine::Engine::BeginBuild();
        SceneObject* object = SceneObject::Create("Runner");
        auto* runner = object->AddComponent<DefaultTutorialManager>();
        TutorialBase* previous = nullptr;
        for (const std::string& id : ids) {
            TutorialBase* step = Step(*object, id);
            runner->tutorialsList.emplace_back(step);
            // For a, b, c this links a to b and b to c. The last step keeps an empty link, which
            // is where the sequence finalizes.
            if (previous) previous->nextTutorial = step;
            previous = step;
        }
        runner->OnFinalize.Subscribe(
            [this](bool done) { log.push_back(done ? "finalize true" : "finalize false"); });
        engine::Engine::EndBuild();
        return runner;
    }

    void Start(TutorialManagerBase& runner) {
        // The finalize callback stays empty because Runner() already logs the end through
        // OnFinalize, and a second entry would break the expected logs.
        runner.StartTutorialsSequence([this](bool has) { log.push_back(has ? "has true" : "has false"); },
                                      {});
    }
    static void CompleteCurrent(TutorialManagerBase& runner) {
        // A failed assertion leaves only this helper, not the calling test, but it does keep the
        // empty reference from being used.
        ASSERT_TRUE(runner.CurrentTutorial);
        runner.CurrentTutorial->Complete();
    }
    static TutorialBase& Listed(TutorialManagerBase& runner, size_t index) {
        return *runner.tutorialsList[index];
    }

    Strings log;
};

TEST_F(TutorialRunnerTest, ASequenceRunsItsChainSkippingStepsCompletedEarlier) {
    CompletedEarlier({"b"});
    DefaultTutorialManager* runner = Runner({"a", "b", "c"});
    Frames(1);
    EXPECT_TRUE(Listed(*runner, 0).IsReady) << "each step asked the store at its creation";

    Start(*runner);
    EXPECT_EQ(log, (Strings{"has true", "start a"}));
    EXPECT_EQ(runner->CurrentTutorial.Get(), &Listed(*runner, 0));
    log.clear();
    CompleteCurrent(*runner);
    // The link from a leads to b, which is stored as done, so the runner goes on along b's own
    // link to c. The skipped step logs neither a start nor a completion.
    EXPECT_EQ(log, (Strings{"complete a", "start c"})) << "b was done before";
    log.clear();
    CompleteCurrent(*runner);
    EXPECT_EQ(log, (Strings{"complete c", "finalize true"}));
    EXPECT_FALSE(runner->CurrentTutorial);
    // Read back from the saved document: b comes first because it was stored before the run, then
    // a and c in the order they were completed.
    EXPECT_EQ(DocumentFile()->Read<Utilities::Tutorial::FeaturesSaver::SaveData_v1>("features")->tutorials,
              (Strings{"b", "a", "c"}));
}

TEST_F(TutorialRunnerTest, ARunnerWithNothingToRunRemovesItselfAndAnswersAtOnce) {
    struct Row {
        const char* name;
        Strings steps;
        Strings completed;
    };
    // In the second row b is still open, yet the runner has nothing to run: a completed first step
    // is not skipped the way one further along the chain is.
    const std::vector<Row> rows = {
        {"no steps", {}, {}},
        {"the first step completed earlier", {"a", "b"}, {"a"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CompletedEarlier(row.completed);
        DefaultTutorialManager* runner = Runner(row.steps);
        // The object goes away in the frame run below, after which the raw runner pointer must not
        // be used. The Ref turns empty instead and can still be tested.
        engine::Ref<SceneObject> object(&runner->Owner());
        // Each callback adds its own amount for false, so one false from both gives 1 + 10 = 11,
        // while a single true would bring the sum to 100 or more.
        int starts = 0;
        runner->StartTutorialsSequence([&](bool has) { starts += has ? 100 : 1; },
                                       [&](bool done) { starts += done ? 100 : 10; });
        EXPECT_EQ(starts, 11) << "hasTutorials and onFinalize, both false";
        Frames(1);
        EXPECT_FALSE(object) << "removed as it was created";
        log.clear();
    }
}

TEST_F(TutorialRunnerTest, StartingOneStepIsRefusedWhileOneRunsOrForAnIdOfAnotherRunner) {
    DefaultTutorialManager* runner = Runner({"a", "b"});
    // This is tried while nothing runs, so only the unknown id can be the reason for the refusal.
    // The later request for "a" names a listed step, so there only the running b can be.
    runner->StartTutorial("elsewhere");
    EXPECT_FALSE(runner->CurrentTutorial);
    runner->StartTutorial("b");
    runner->StartTutorial("a");
    EXPECT_EQ(log, Strings{"start b"});
    EXPECT_EQ(runner->CurrentTutorial->id, "b");
}

// The chain leads to a step that is not among the runner's own: the sequence stops there, unfinished.
TEST_F(TutorialRunnerTest, ALinkOutsideTheRunnersListEndsTheSequenceWithoutFinalizing) {
    DefaultTutorialManager* runner = Runner({"a"});
    SceneObject* stray = SceneObject::Create("Stray");
    // This step is made without Step() and so does not report into log. The empty CurrentTutorial
    // at the end is what shows that it was not started.
    auto* outside = stray->AddComponent<TutorialBase>();
    outside->id = "outside";
    Listed(*runner, 0).nextTutorial = outside;
    Start(*runner);
    CompleteCurrent(*runner);
    EXPECT_EQ(log, (Strings{"has true", "start a", "complete a"}));
    EXPECT_FALSE(runner->CurrentTutorial);
}

TEST_F(TutorialRunnerTest, ACompletionThatCannotBeSavedLeavesTheStepRunning) {
    DefaultTutorialManager* runner = Runner({"a", "b"});
    Start(*runner);
    log.clear();
    // With writes failing, Complete() must raise no event at all: neither the completion nor the
    // start of b may be logged before the save has succeeded.
    FailWrites();
    CompleteCurrent(*runner);
    FailWrites(false);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(runner->CurrentTutorial->id, "a");
    EXPECT_FALSE(Listed(*runner, 0).IsCompleted());

    CompleteCurrent(*runner);
    EXPECT_EQ(log, (Strings{"complete a", "start b"})) << "a second try goes on";
}

TEST_F(TutorialRunnerTest, TheMapRunnerListsItsThreeStepsAndStartsAtTheMapButtonUnlessDone) {
    // The fresh pass has to come first, since the completion stored in the second pass is not
    // taken back.
    for (bool mapButtonDone : {false, true}) {
        SCOPED_TRACE(mapButtonDone ? "map button done" : "fresh");
        if (mapButtonDone) CompletedEarlier({"map_button"});
        engine::Engine::BeginBuild();
        SceneObject* object = SceneObject::Create("Map Runner");
        auto* runner = object->AddComponent<MapTutorialManager>();
        // Only the three fields are set here. The runner itself fills tutorialsList and
        // TutorialsDB from them when it is created.
        runner->mapButtonTutorial = Step(*object, "map_button");
        runner->changeLevelTutorial = Step(*object, "change_level");
        runner->changeWorldsTutorial = Step(*object, "change_world");
        runner->mapButtonTutorial->nextTutorial = runner->changeLevelTutorial;
        engine::Engine::EndBuild();
        engine::Ref<SceneObject> alive(object);

        ASSERT_EQ(runner->tutorialsList.size(), 3u);
        EXPECT_EQ(runner->TutorialsDB().count("change_world"), 1u);
        // With the map button done there is no initial step, although the other two are still
        // open, so the runner removes itself in the next frame.
        EXPECT_EQ(runner->initialTutorial.Get(), mapButtonDone ? nullptr : runner->mapButtonTutorial.Get());
        Frames(1);
        EXPECT_EQ(static_cast<bool>(alive), !mapButtonDone);
        if (alive) engine::Engine::Destroy(*object);
        Frames(1);
    }
}

TEST_F(TutorialRunnerTest, TheContinueButtonCompletesItsStepInsteadOfWhatItDidBefore) {
    // The empty runner serves only as the parent of the step. It removes itself in the next frame,
    // so this test must not run one before its checks.
    DefaultTutorialManager* runner = Runner({});
    engine::Engine::BeginBuild();
    auto* step = SceneObject::Create("Read", &runner->Owner())->AddComponent<TutorialWithContinueButton>();
    step->id = "read";
    step->btn = SceneObject::Create("Continue")->AddComponent<engine::Button>();
    engine::Engine::EndBuild();
    int before = 0;
    // Added before the step starts, so that StartTutorial() has an earlier listener to displace.
    // The click then completes the step and the counter stays at 0.
    step->btn->onClick.AddListener([&] { ++before; });
    step->StartTutorial();
    step->btn->onClick.Invoke();
    EXPECT_EQ(before, 0);
    EXPECT_TRUE(step->IsCompleted());
}

// A step that waits for the map menu: opened by its own button, by the navigator from anywhere, but
// not by another menu.
TEST_F(TutorialRunnerTest, OpeningTheMapMenuAnyWayCompletesTheOpenMenuStep) {
    engine::Engine::BeginBuild();
    SceneObject* menus = SceneObject::Create("Menus");
    auto* navigation = SceneObject::Create("Navigator", menus)->AddComponent<MenuNavigation>();
    navigation->GraphData = std::make_shared<MenuNavigationInfo>();
    for (const char* id : {"main", "map", "shop"}) {
        SceneObject* o = SceneObject::Create(id, menus);
        auto* menu = o->AddComponent<MenuBase>();
        menu->menuName = menu->menuId = id;
        menu->animator = o->AddComponent<UIAnimator>();
        navigation->allMenus.emplace_back(menu);
        // The node carries the index of the menu appended just above, hence the size less one: 0
        // for main, 1 for map, 2 for shop. Appending the menu after its node would shift these.
        navigation->GraphData->Graph.push_back({static_cast<int>(navigation->allMenus.size()) - 1,
                                                std::string("node-") + id,
                                                id,
                                                "",
                                                false,
                                                {0, 1, 2}});
    }
    navigation->currentMenu = navigation->allMenus[0];
    auto* step = SceneObject::Create("Open Map", menus)->AddComponent<OpenMenuTutorial>();
    step->id = "open_map";
    step->btn = SceneObject::Create("Map Button", menus)->AddComponent<engine::Button>();
    engine::Engine::EndBuild();
    Frames(1);
    EXPECT_FALSE(step->IsReady) << "the menu step does not ask the store";

    step->btn->onClick.Invoke();
    EXPECT_EQ(navigation->currentMenu->menuId, "map") << "the button opens the map before the step runs";
    EXPECT_FALSE(step->IsCompleted());
    // Leaves the map again, so that opening it once the step runs is a real change of menu.
    navigation->ShowMenu("main");

    step->StartTutorial();
    EXPECT_TRUE(step->hasEvents);
    navigation->ShowMenu("shop");
    EXPECT_FALSE(step->IsCompleted());
    // Opened by the navigator and from the shop, without the step's button, so the step has to
    // react to the menu change itself.
    navigation->ShowMenu("map");
    EXPECT_TRUE(step->IsCompleted());
    EXPECT_FALSE(step->hasEvents);
    EXPECT_EQ(navigation->OnChangeMenu.Count(), 0u) << "no listener stays behind";
}

}  // namespace
