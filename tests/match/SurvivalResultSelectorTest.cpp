#include <gtest/gtest.h>

#include "match/managers/GameManagerStory.h"
#include "match/managers/GameManagerSurvival.h"
#include "match/results/FinishGameScreenSelector.h"
#include "match/results/FinishGameStory.h"
#include "match/results/FinishGameSurvival.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using engine::SceneObject;

// A result template serving both kinds: the survival and the story screen under one selector, made
// before the match manager (as a template loaded ahead of the level is).
class SurvivalResultSelectorTest : public testsupport::EngineTest {
protected:
    void Build() {
        engine::Engine::BeginBuild();
        SceneObject* root = SceneObject::Create("Result");
        survival = SceneObject::Create("Survival", root)->AddComponent<FinishGameSurvival>();
        story = SceneObject::Create("Story", root)->AddComponent<FinishGameStory>();
        auto* selector = root->AddComponent<FinishGameScreenSelector>();
        selector->Survival = survival;
        selector->Story = story;
        engine::Engine::EndBuild();
        survival->onShow.AddListener([this] { ++shown; });
    }

    FinishGameSurvival* survival = nullptr;
    FinishGameStory* story = nullptr;
    int shown = 0;
};

// A survival match switches its screen on and the story screen off; each record shows the screen one
// second of game time later.
TEST_F(SurvivalResultSelectorTest, ASurvivalMatchShowsItsScreenASecondAfterEachRecord) {
    Build();
    auto* manager = SceneObject::Create("Match")->AddComponent<GameManagerSurvival>();
    Frames(1);
    EXPECT_TRUE(survival->Owner().ActiveSelf());
    EXPECT_FALSE(story->Owner().ActiveSelf());
    GameManagerSurvival::CompletionData record;
    record.win = true;
    manager->OnCompleteData.Invoke(record);
    Frames(54);
    EXPECT_EQ(shown, 0);
    Frames(8);
    EXPECT_EQ(shown, 1);
    manager->OnCompleteData.Invoke(record);
    Frames(62);
    EXPECT_EQ(shown, 2) << "every record";
}

TEST_F(SurvivalResultSelectorTest, AStoryMatchSwitchesTheSurvivalScreenOff) {
    Build();
    SceneObject::Create("Match")->AddComponent<GameManagerStory>();
    Frames(1);
    EXPECT_FALSE(survival->Owner().ActiveSelf());
    EXPECT_TRUE(story->Owner().ActiveSelf());
}

}  // namespace
