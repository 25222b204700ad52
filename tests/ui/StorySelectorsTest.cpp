// The story chapter and level selectors, as the game's template builds them, over a registry of two
// chapters put in play order.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameMain.h"
#include "app/scenes/GameValues.h"
#include "content/match/StoryContent.h"
#include "match/levels/LevelManagerInfo.h"
#include "match/objectives/ObjectivesManager.h"
#include "match/objectives/shots/HeadshotObjectiveInfo.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedLabel.h"
#include "support/UiTest.h"
#include "ui/UIAnimator.h"
#include "ui/bars/BarUI.h"
#include "ui/story/ChapterSelectorUI.h"
#include "ui/story/LevelSelectorUI.h"
#include "ui/story/LevelSelectorUIManager.h"
#include "ui/tabs/TemporaryPanel.h"
#include "ui/tabs/TemporaryPanelSwitcherManager.h"

namespace {

using LevelPtr = LevelManagerInfo::LevelPtr;

// Puts two small chapters into the shared registry, forest with three levels and harbour with two,
// so the number of buttons tells which chapter is shown. SetUp does not make the story order: a
// test calls Intialize for it, or leaves it out to see the selectors without one.
class StorySelectorsTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        game::RegisterContent();
        GameValues::Initialize();
        registry = &LevelManagerInfo::Require();
        // The copy has to be taken before the next statement overwrites the chapters, as TearDown
        // restores from it.
        shipped = registry->m_chapters;
        registry->m_chapters = {MakeChapter("forest", {"forest_1", "forest_2", "forest_3"}),
                                MakeChapter("harbour", {"harbour_1", "harbour_2"})};
    }
    // The registry outlives a test: its chapters and story order are put back.
    void TearDown() override {
        // Intialize runs on an empty list, which drops the order made from the test's levels. The
        // shipped chapters go back only afterwards, so they are left without a story order, the
        // state the last test starts from.
        registry->m_chapters.clear();
        registry->Intialize();
        registry->m_chapters = shipped;
        GameValues::Clear();
        UiTest::TearDown();
    }

    // Levels with three objectives each.
    Chapter MakeChapter(const std::string& id, const std::vector<std::string>& levelIds) {
        Chapter chapter;
        chapter.id = id;
        // The screen's title and the names of the buttons are checked against this id, not against
        // the bare chapter id.
        chapter.nameId = "chapter." + id;
        chapter.icon = "#40a060";
        for (const std::string& levelId : levelIds) {
            auto level = std::make_shared<LevelInfo>();
            level->id = levelId;
            level->objectives.id = levelId;
            for (const char* objectiveId : {"a", "b", "c"}) {
                auto objective = std::make_shared<HeadshotObjectiveInfo>();
                objective->id = objectiveId;
                level->objectives.m_objectives.push_back({objectiveId, objective});
            }
            // The map and the chapter share one level object, so objectives completed through the
            // map are the ones the screen reads.
            levels[levelId] = level;
            chapter.levels.push_back({levelId, level});
        }
        return chapter;
    }
    // The registry and the objectives have to be prepared before this call, because the screen
    // chooses its first level while it opens.
    LevelSelectorUIManager& Open() {
        engine::SceneObject* screen = engine::Templates::Instantiate(content::kStoryLevelSelector, root);
        Frames(2);
        return *screen->GetComponent<LevelSelectorUIManager>();
    }
    // Reads the buttons of the current panel only, in child order, so index 0 is the chapter's
    // first level. Without a panel the list is empty, so a test can ask for "no buttons" whether
    // the panel is missing or has no children. Buttons fetched earlier belong to the old panel
    // once the chapter changes.
    static std::vector<LevelSelectorUI*> LevelButtons(LevelSelectorUIManager& screen) {
        std::vector<LevelSelectorUI*> buttons;
        TemporaryPanel* panel = screen.PanelSwitcher->CurrentPanel();
        if (!panel) return buttons;
        for (size_t i = 0; i < panel->Container()->ChildCount(); ++i)
            buttons.push_back(panel->Container()->Child(i)->GetComponent<LevelSelectorUI>());
        return buttons;
    }
    // The order follows the registry's chapters: index 0 is forest and index 1 is harbour.
    static std::vector<ChapterSelectorUI*> ChapterButtons(LevelSelectorUIManager& screen) {
        std::vector<ChapterSelectorUI*> buttons;
        for (size_t i = 0; i < screen.chaptersContainer->ChildCount(); ++i)
            buttons.push_back(screen.chaptersContainer->Child(i)->GetComponent<ChapterSelectorUI>());
        return buttons;
    }

    LevelManagerInfo* registry = nullptr;
    std::vector<Chapter> shipped;
    std::map<std::string, LevelPtr> levels;
};

// The next level to complete is selected at the start: its chapter is shown and marked, the other
// chapter is locked, and only unlocked levels show the bar of their completed objectives.
TEST_F(StorySelectorsTest, OpensOnTheNextLevelToComplete) {
    registry->Intialize();
    levels["forest_1"]->objectives.Initialize({});
    // With two of three objectives done, forest_1 is still the next level to complete. The same
    // numbers appear on its bar below, as a value of 2 out of a maximum of 3.
    levels["forest_1"]->objectives.Complete({"a", "c"}, {});

    LevelSelectorUIManager& screen = Open();
    EXPECT_EQ(screen.SelectedLevel(), levels["forest_1"]);
    EXPECT_EQ(screen.title->id, "chapter.forest");
    std::vector<ChapterSelectorUI*> chapters = ChapterButtons(screen);
    ASSERT_EQ(chapters.size(), 2u);
    EXPECT_EQ(chapters[0]->Owner().Name(), "chapter_chapter.forest");
    EXPECT_TRUE(chapters[0]->IsSelected);
    EXPECT_TRUE(chapters[0]->selectedAnim->Showing());
    EXPECT_TRUE(chapters[0]->selectButton->Interactable());
    EXPECT_FALSE(chapters[1]->IsSelected);
    EXPECT_TRUE(chapters[1]->lockedAnim->Showing()) << "its first level is not unlocked";
    EXPECT_FALSE(chapters[1]->selectButton->Interactable());

    std::vector<LevelSelectorUI*> buttons = LevelButtons(screen);
    ASSERT_EQ(buttons.size(), 3u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Level buttons are named after their chapter, so all three have the same name; the number
        // on the label, counted from 1, tells them apart.
        EXPECT_EQ(buttons[i]->Owner().Name(), "level_chapter.forest");
        EXPECT_EQ(buttons[i]->lvlText->text, std::to_string(i + 1));
        EXPECT_EQ(buttons[i]->selectedAnim->Showing(), i == 0) << "only the next level to complete";
        EXPECT_EQ(buttons[i]->lockedAnim->Showing(), i != 0);
        EXPECT_EQ(buttons[i]->selectButton->Interactable(), i == 0);
        EXPECT_EQ(buttons[i]->progressUI->Owner().ActiveSelf(), i == 0) << "a locked level shows no bar";
    }
    EXPECT_FLOAT_EQ(buttons[0]->progressUI->value, 2.0f);
    EXPECT_FLOAT_EQ(buttons[0]->progressUI->max, 3.0f);
}

// A level of the chapter already shown keeps the buttons but is still announced; one of another
// chapter builds that chapter's buttons on a fresh panel and moves the selected look.
TEST_F(StorySelectorsTest, MovingToAnotherChapterRebuildsItsLevels) {
    registry->Intialize();
    LevelSelectorUIManager& screen = Open();
    std::vector<std::pair<std::string, std::string>> changes;
    // Subscribed after the screen has opened, so the first selection is not recorded and the list
    // begins with the move away from forest_1.
    screen.OnChangeLevel.Subscribe(screen, [&](const LevelPtr& old, const LevelPtr& now) {
        changes.emplace_back(old ? old->id : "none", now ? now->id : "none");
    });
    std::vector<LevelSelectorUI*> before = LevelButtons(screen);
    screen.ChangeSelectedLevel(levels["forest_2"]);
    // Selects the level that is already selected, which is still announced, as forest_2 to
    // forest_2.
    screen.ChangeSelectedLevel(levels["forest_2"]);
    // This compares pointers: the buttons must be the same objects, not new ones that look alike.
    EXPECT_EQ(LevelButtons(screen), before);

    screen.ChangeSelectedLevel(levels["harbour_2"]);
    // One second at 60 frames a second lets the switch to the fresh panel finish before its
    // buttons are read.
    Frames(60);
    std::vector<LevelSelectorUI*> after = LevelButtons(screen);
    ASSERT_EQ(after.size(), 2u);
    // The panel lists the whole chapter from its start, although harbour_2 is the level selected.
    EXPECT_EQ(after[0]->Level, levels["harbour_1"]);
    EXPECT_EQ(screen.title->id, "chapter.harbour");
    // These pointers are used again after the click below, which relies on a level change keeping
    // the chapter buttons; only level buttons are rebuilt.
    std::vector<ChapterSelectorUI*> chapters = ChapterButtons(screen);
    EXPECT_FALSE(chapters[0]->IsSelected);
    EXPECT_FALSE(chapters[0]->selectedAnim->Showing());
    EXPECT_TRUE(chapters[1]->IsSelected);

    // Forest_2 was the last level chosen in this chapter, yet the click selects forest_1: a
    // chapter does not remember its earlier selection.
    Click(chapters[0]->selectButton->Owner());
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, std::string>>{{"forest_1", "forest_2"},
                                                                         {"forest_2", "forest_2"},
                                                                         {"forest_2", "harbour_2"},
                                                                         {"harbour_2", "forest_1"}}))
        << "a chapter's button selects its first level";
    EXPECT_TRUE(chapters[0]->IsSelected);
    EXPECT_EQ(LevelButtons(screen).size(), 3u);
}

// The registry as the game has it (the story order never made): nothing to select, no level buttons,
// every chapter locked.
TEST_F(StorySelectorsTest, WithoutAStoryOrderNothingIsSelected) {
    // Opened without calling Intialize first, so there is no next level to complete and nothing
    // can be unlocked.
    LevelSelectorUIManager& screen = Open();
    EXPECT_FALSE(screen.SelectedLevel());
    EXPECT_TRUE(LevelButtons(screen).empty());
    for (ChapterSelectorUI* chapter : ChapterButtons(screen))
        EXPECT_TRUE(chapter->lockedAnim->Showing());
    // A default chapter has no first level to take, so the call has to leave the selection as it
    // was.
    EXPECT_NO_THROW(screen.ChangeSelectedChapter(Chapter{}));
    EXPECT_FALSE(screen.SelectedLevel()) << "a chapter without levels cannot be chosen";
}

}  // namespace
