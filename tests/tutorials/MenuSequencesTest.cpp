/*
 * Checks that moving the survival level starts the matching menu sequence. Sequence() builds a
 * runner with one step that logs its start in started, a TutorialsMenuManager holds two such
 * runners, and Reach() changes the level so that the log shows which of them reacted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/SurvivalTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "tutorials/runners/DefaultTutorialManager.h"
#include "tutorials/runners/TutorialsMenuManager.h"

namespace {

using engine::SceneObject;
using Utilities::Tutorial::DefaultTutorialManager;
using Utilities::Tutorial::TutorialBase;
using Utilities::Tutorial::TutorialsMenuManager;
using Strings = std::vector<std::string>;

// The menus' two sequences, each a runner of one step, started as the survival level moves (sections of
// 3 and 4 levels, then a world of 5: the fourth level overall is the second section's first).
class MenuSequencesTest : public testsurvival::SurvivalTest {
protected:
    DefaultTutorialManager* Sequence(SceneObject& parent, const std::string& id) {
        auto* runner = SceneObject::Create(id, &parent)->AddComponent<DefaultTutorialManager>();
        auto* step = SceneObject::Create(id + " step", &runner->Owner())->AddComponent<TutorialBase>();
        step->id = id;
        step->OnStart.Subscribe([this, id] { started.push_back(id); });
        runner->tutorialsList.emplace_back(step);
        return runner;
    }
    void Reach(int world, int section, int level) {
        // The failure callback fails the test, so a level that could not be set is not mistaken
        // for one that starts nothing.
        SurvivalManager::Instance().SetLevel(Section(world, section), level, {}, [] { ADD_FAILURE(); });
    }

    Strings started;
};

TEST_F(MenuSequencesTest, TheSecondLevelStartsTheCharacterSequenceAndTheFourthTheMapSequence) {
    Manager();
    // The build stays open until both sequences are assigned, so the manager is created with them
    // in place.
    engine::Engine::BeginBuild();
    SceneObject* menu = SceneObject::Create("Menu");
    auto* sequences = menu->AddComponent<TutorialsMenuManager>();
    sequences->characterTutorial = Sequence(*menu, "character");
    sequences->mapTutorial = Sequence(*menu, "map");
    engine::Engine::EndBuild();

    Reach(0, 0, 2);
    EXPECT_TRUE(started.empty()) << "the third level starts nothing";
    Reach(0, 1, 0);
    EXPECT_EQ(started, Strings{"map"}) << "also when the character sequence never ran";
    // Level index 1 is the second level. Reaching it after the map sequence shows that the order
    // of the two does not matter.
    Reach(0, 0, 1);
    EXPECT_EQ(started, (Strings{"map", "character"}));

    engine::Engine::Destroy(*menu);
    Frames(1);
    Reach(0, 1, 0);
    EXPECT_EQ(started.size(), 2u) << "a removed menu listens no more";
}

}  // namespace
