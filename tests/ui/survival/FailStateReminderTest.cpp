#include <gtest/gtest.h>

#include "match/loading/OnGameReadyEvents.h"
#include "match/managers/GameManagerSurvival.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "support/EngineTest.h"
#include "ui/ConfirmationMenu.h"
#include "ui/menus/MainMenu.h"
#include "ui/survival/FailStateReminder.h"

namespace {

// The reminder beside a main menu, with its dialog; each match is a survival manager of a level that
// is set up through the game-ready relay and ends with a record.
class FailStateReminderTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        menu = engine::SceneObject::Create("Main Menu")->AddComponent<MainMenu>();
        dialog = engine::SceneObject::Create("Dialog")->AddComponent<ConfirmationMenu>();
        dialog->onShow.AddListener([this] { ++shown; });
        reminder = engine::SceneObject::Create("Reminder")->AddComponent<FailStateReminder>();
        reminder->dialog = dialog;
        reminder->triesToShowList = {3, 5};
        Frames(1);
    }
    void Match(int level, bool win) {
        auto* manager = engine::SceneObject::Create("Match")->AddComponent<GameManagerSurvival>();
        manager->GlobalLevel = level;
        OnGameReadyEvents::Instance()->OnGameSetup.Invoke();
        GameManagerSurvival::CompletionData record;
        record.win = win;
        manager->OnCompleteData.Invoke(record);
        engine::Engine::Destroy(manager->Owner());
        Frames(1);
    }
    // The player is back on the main menu: true when the reminder showed its dialog.
    bool BackOnMenu() {
        const int before = shown;
        menu->Show();
        return shown > before;
    }

    MainMenu* menu = nullptr;
    ConfirmationMenu* dialog = nullptr;
    FailStateReminder* reminder = nullptr;
    int shown = 0;
};

// With [3, 5]: the third failure on a level schedules the dialog for the next showing of the main
// menu, five more schedule it again, then never again for that level; a win counts nothing.
TEST_F(FailStateReminderTest, FailuresOnOneLevelScheduleTheDialogAsTheListSays) {
    struct Step {
        int level;
        bool win;
        bool dialog;  // shown when the menu comes back after this match
    };
    const Step steps[] = {{4, false, false}, {4, true, false},  {4, false, false}, {4, false, true},
                          {4, false, false}, {4, false, false}, {4, false, false}, {4, false, false},
                          {4, false, true},  {4, false, false}, {4, false, false}, {4, false, false},
                          {4, false, false}, {4, false, false}, {4, false, false}};
    int i = 0;
    for (const Step& step : steps) {
        Match(step.level, step.win);
        EXPECT_EQ(BackOnMenu(), step.dialog) << "after match " << i;
        ++i;
    }
    EXPECT_EQ(reminder->TriesAmount(), -1);
    EXPECT_TRUE(Logged(">>>fail state scheduled"));
}

// A match of another level starts both counts over; the scheduled dialog waits for the menu.
TEST_F(FailStateReminderTest, AnotherLevelStartsTheCountsOver) {
    Match(2, false);
    Match(2, false);
    Match(3, false);
    Match(3, false);
    EXPECT_FALSE(BackOnMenu());
    Match(3, false);
    EXPECT_TRUE(reminder->showMenuScheduled);
    EXPECT_TRUE(BackOnMenu());
    EXPECT_FALSE(BackOnMenu()) << "shown once";
    EXPECT_EQ(reminder->showedTimes, 1);
    Match(2, false);
    EXPECT_EQ(reminder->showedTimes, 0);
    EXPECT_EQ(reminder->currentTries, 1);
}

TEST_F(FailStateReminderTest, AnEmptyListNeverReminds) {
    reminder->triesToShowList.clear();
    for (int i = 0; i < 6; ++i)
        Match(1, false);
    EXPECT_FALSE(reminder->showMenuScheduled);
    EXPECT_FALSE(BackOnMenu());
}

}  // namespace
