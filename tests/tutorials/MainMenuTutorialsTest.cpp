/*
 * Tests the tutorials shown over the main menu: their money and XP conditions, their waits for one
 * another, their removal once completed and the giving of gems. Tutorial builds each one with its
 * own cut scene and adds the log listeners before activation, so that a start during set-up is
 * recorded too. The tests then change the saved amounts, raise the return to the menu and compare
 * the log, in which order and repeats both count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "persistence/user/UserInfo.h"
#include "platform/core/Engine.h"
#include "platform/sequencer/SequencePlayer.h"
#include "platform/sequencer/SignalReceiver.h"
#include "platform/ui/Button.h"
#include "progression/ProgressionTest.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/xp/XPManager.h"
#include "tutorials/FeaturesManager.h"
#include "tutorials/cinematics/CinematicsTutorialMode.h"
#include "tutorials/menu/FamePointsTutorial.h"
#include "tutorials/menu/GiveGemsTutorial.h"
#include "tutorials/menu/SkillsTutorial.h"
#include "tutorials/menu/XPTutorial.h"
#include "ui/UIAnimator.h"
#include "ui/menus/MainMenu.h"

namespace {

using engine::SceneObject;
using namespace Utilities::Tutorial;

// The main menu and tutorials over it, each with a cut scene of two dialogue markers (at 1 and 2 s of
// 3 s); every start and completion of a tutorial goes into `log`.
class MainMenuTutorialsTest : public testprogression::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        UserInfo::LoadData();
        SceneObject* o = SceneObject::Create("Main Menu");
        o->SetActive(false);
        menu = o->AddComponent<MainMenu>();
        menu->animator = o->AddComponent<UIAnimator>();
        o->SetActive(true);
    }
    void TearDown() override {
        // The XP manager is reached through a static instance, so its state would otherwise carry
        // over into the next test.
        XP::XPManager::Reset();
        ProgressionTest::TearDown();
    }

    // A tutorial of kind T with its cut scene; `wire` sets its fields before it is created.
    template <class T>
    T* Tutorial(const std::string& id, const std::function<void(T&)>& wire = {}) {
        SceneObject* o = SceneObject::Create(id);
        o->SetActive(false);
        auto* director = o->AddComponent<engine::SequencePlayer>();
        auto sequence = std::make_shared<engine::SequenceAsset>();
        sequence->markers = {{1.0, dialogue}, {2.0, dialogue}};
        sequence->duration = 3.0;
        director->playableAsset = sequence;
        auto* cinematics = o->AddComponent<Cinematics::CinematicsTutorialMode>();
        cinematics->director = director;
        cinematics->dialogueSignalAsset = dialogue;
        cinematics->dialogueSignalReciever = o->AddComponent<engine::SignalReceiver>();
        auto* tutorial = o->AddComponent<T>();
        tutorial->id = id;
        tutorial->cinematics = cinematics;
        // For kinds that do not derive from MainMenuTutorial this statement is dropped at compile
        // time, so they need no mainMenu field.
        if constexpr (std::is_base_of_v<MainMenuTutorial, T>) tutorial->mainMenu = menu;
        // The id is captured by value because the listeners outlive this call.
        tutorial->OnStart.Subscribe([this, id] { log.push_back("start " + id); });
        tutorial->OnComplete.Subscribe([this, id] { log.push_back("complete " + id); });
        // Runs last before activation, so it can override what was set above, and the set-up
        // already sees its values.
        if (wire) wire(*tutorial);
        o->SetActive(true);
        // A tutorial completed earlier removes itself within these frames, and the returned
        // pointer must not be used then.
        Frames(2);
        return tutorial;
    }
    static engine::Button* MakeButton(const std::string& name) {
        return SceneObject::Create(name)->AddComponent<engine::Button>();
    }
    static void SetMoney(int amount) { UserInfo::MoneyManagement()->SetMoney(amount, {}, {}); }
    static mpz_class Gems() {
        // Stays -1 if no amount is reported, which keeps a failed query apart from a balance of 0.
        // The amount is returned at once, so the answer has to come during the call.
        mpz_class gems = -1;
        UserInfo::GemsManagement()->GetCurrentAmount([&](const mpz_class& amount) { gems = amount; }, {});
        return gems;
    }
    void ReturnToMenu() {
        menu->OnReturnToMenu.Invoke();
        Frames(1);
    }
    static void Done(const std::string& id) {
        FeaturesManager::Instance().Saver().CompleteTutorial(id, {}, {});
    }

    std::shared_ptr<const engine::SignalAsset> dialogue =
        std::make_shared<engine::SignalAsset>(engine::SignalAsset{"Dialogue"});
    MainMenu* menu = nullptr;
    std::vector<std::string> log;
};

// Each condition is tested at set-up and at every return to the menu: one below the line waits.
TEST_F(MainMenuTutorialsTest, SkillsWaitFor300MoneyAndTheXPTutorialFor50UnclaimedXP) {
    // 299 and 49 are each one below their limits, so both tutorials are set up and tested without
    // starting.
    SetMoney(299);
    XP::XPManager::Instance().SetUnclaimedXP(49, {}, {});
    Tutorial<SkillsTutorial>("skills");
    Tutorial<XPTutorial>("xp");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(FeaturesManager::Instance().Saver().Features().contains("character_menu"));

    SetMoney(300);
    // The XP tutorial is tested on this return as well and goes on waiting at 49.
    ReturnToMenu();
    EXPECT_EQ(log, std::vector<std::string>{"start skills"});
    EXPECT_TRUE(FeaturesManager::Instance().Saver().Features().contains("character_menu"));
    XP::XPManager::Instance().SetUnclaimedXP(50, {}, {});
    // The money is still 300, so the condition of the skills tutorial holds on this return too.
    ReturnToMenu();
    EXPECT_EQ(log, (std::vector<std::string>{"start skills", "start xp"}))
        << "a playing one is not restarted";
    EXPECT_TRUE(FeaturesManager::Instance().Saver().Features().contains("claim_xp"));
}

TEST_F(MainMenuTutorialsTest, ATutorialWaitsForItsRequiredOnesAndEndsWithItsCutScene) {
    auto* first = Tutorial<XPTutorial>("first", [](XPTutorial& t) { t.completeOnFinish = false; });
    auto* second = Tutorial<SkillsTutorial>("second", [&](SkillsTutorial& t) {
        t.requiredTutorials = {nullptr, first};  // an empty entry does not block
    });
    // Far over the 300 that the skills tutorial needs, so only the required tutorial can hold it
    // back.
    SetMoney(1000);
    ReturnToMenu();
    EXPECT_TRUE(log.empty()) << "no unclaimed XP for the first, the second waits for it";

    // The requirement is met through the saved completion alone; `first` itself never plays.
    Done("first");
    ReturnToMenu();
    EXPECT_EQ(log, std::vector<std::string>{"start second"});
    engine::Ref<SceneObject> object(&second->Owner());
    // The markers at 1 and 2 s each pause the cut scene, so the loop reads on at each pause until
    // the completion becomes the second entry. Playing 3 s takes 180 frames, so 400 leave room to
    // spare.
    for (int i = 0; i < 400 && log.size() < 2; ++i) {
        if (second->cinematics->IsPaused()) second->cinematics->SkipDialogue();
        Frames(1);
    }
    EXPECT_EQ(log.back(), "complete second") << "the end of its cut scene completes it";
    // Five seconds are 300 frames; five more allow for the removal itself.
    Frames(60 * 5 + 5);
    EXPECT_FALSE(object) << "removed five seconds after its completion";
}

TEST_F(MainMenuTutorialsTest, ACompletedTutorialRemovesItselfAndTheXPOneUnlocksClaimingAgain) {
    Done("xp");
    Frames(1);
    engine::Ref<SceneObject> object;
    // The reference is taken while the tutorial is being wired, because the pointer that comes
    // back belongs to an object already gone.
    Tutorial<XPTutorial>("xp", [&](XPTutorial& t) { object = &t.Owner(); });
    EXPECT_FALSE(object);
    EXPECT_TRUE(log.empty());
    // Done only records the completion, so this unlock has to come from the tutorial that removed
    // itself.
    EXPECT_TRUE(FeaturesManager::Instance().Saver().Features().contains("claim_xp"));
}

// The starter's gems end the cut scene, a returning player's read on; a press while the gems are being
// added (or after) adds nothing more, a failed addition frees the button, and the next tutorial is
// tried once the gems are booked.
TEST_F(MainMenuTutorialsTest, GemsAreGivenOnceCompleteTheTutorialAndHandOnToTheNext) {
    struct Row {
        const char* name;
        bool starter;
        double timeAfter;  // where the cut scene stands after the press, from 0.5 s in
    };
    // The starter's press jumps to the end of the 3 s cut scene. The returning player's press goes
    // from 0.5 s to just past the next marker, from 1.0 to 1.1.
    for (const Row& row : {Row{"starter", true, 3.0}, Row{"returning", false, 1.1}}) {
        SCOPED_TRACE(row.name);
        ResetSavers();
        UserInfo::LoadData();
        log.clear();
        SetMoney(0);  // the next tutorial (skills) waits for nothing but money
        auto* next = Tutorial<SkillsTutorial>(std::string("next ") + row.name);
        engine::Button* starter = MakeButton("Starter");
        engine::Button* returning = MakeButton("Returning");
        auto* gems = Tutorial<GiveGemsTutorial>(std::string("gems ") + row.name, [&](GiveGemsTutorial& t) {
            t.giveStarterGemsBtn = starter;
            t.giveReturningGems = returning;
            // With completion at the end of the cut scene switched off, a completion in the log
            // can come only from the gems.
            t.completeOnFinish = false;
            t.nextTutorial = next;
        });
        ASSERT_EQ(log.back(), std::string("start gems ") + row.name) << "no condition of its own";
        Frames(30);
        const mpz_class before = Gems();
        engine::Button* press = row.starter ? starter : returning;

        engine::Files::SetWriteFaultForTests([](const std::string&) { return true; });
        press->onClick.Invoke();
        engine::Files::SetWriteFaultForTests(nullptr);
        EXPECT_EQ(Gems(), before);
        // `next` was tested with no money at its set-up, and nothing returns to the menu here, so
        // it can start only by being handed on to.
        SetMoney(300);
        press->onClick.Invoke();
        press->onClick.Invoke();
        // Two presses give one gift; a second one would make it 1000 or 1200.
        EXPECT_EQ(Gems(), before + (row.starter ? 500 : 600));
        EXPECT_NEAR(gems->cinematics->director->GetTime(), row.timeAfter, 0.05);
        EXPECT_EQ(log, (std::vector<std::string>{std::string("start gems ") + row.name,
                                                 std::string("complete gems ") + row.name,
                                                 std::string("start next ") + row.name}));
        // The next row builds a pair of its own, and listeners left from this one would write into
        // the same log.
        engine::Engine::Destroy(gems->Owner());
        engine::Engine::Destroy(next->Owner());
        Frames(1);
    }
}

TEST_F(MainMenuTutorialsTest, TheFameTutorialCompletesOnceWhenItsCutSceneStopsHoweverOftenStarted) {
    auto* fame =
        Tutorial<FamePointsTutorial>("fame", [](FamePointsTutorial& t) { t.completeOnFinish = false; });
    EXPECT_TRUE(log.empty()) << "only the fame screen starts it";
    // Each call raises a start, but the end of the cut scene must be listened to only once, or the
    // log would show two completions.
    fame->StartTutorial();
    fame->StartTutorial();
    // Ends the cut scene without waiting out its 3 s; the frames after it let the stop take
    // effect.
    fame->cinematics->SkipAll();
    Frames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"start fame", "start fame", "complete fame"}));
}

}  // namespace
