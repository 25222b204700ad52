#include <gtest/gtest.h>

#include <string>

#include "MatchTestSupport.h"
#include "platform/core/Color.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ShapeRenderer.h"
#include "ui/bounty/WorldArtChanger.h"

namespace {

using matchtest::MatchTest;

// The menu's world art publishes the current bounty world; the second world has an arena of its own.
class WorldEnvironmentTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        engine::SceneObject::Create("World Art")->AddComponent<WorldArtChanger>();
        BountyManager::Instance().SetCurrentWorld(1, {}, {});
        Frames(2);
        ASSERT_TRUE(WorldArtChanger::CurrentWorld());
        ASSERT_EQ(WorldArtChanger::CurrentWorld()->_environmentOverride.Name(), "Canyon World Arena");
    }
    // The colour of the world's sky in the match's arena; none in an arena without it.
    engine::Color SkyOf(const char* level) {
        registry->LoadLevel(engine::AssetDatabase::Load<LevelInfo>(level));
        Frames(8);
        engine::SceneObject* sky =
            Root() ? Root()->FindChild("LevelEnvironment/Backdrop/World Sky") : nullptr;
        auto* shape = sky ? sky->GetComponent<engine::ShapeRenderer>() : nullptr;
        return shape ? shape->color : engine::Color{};
    }
};

// A bounty is fought in the world's arena; a story level keeps the arena its machines stand in.
TEST_F(WorldEnvironmentTest, TheWorldsArenaReplacesThePlainBountyArenaOnly) {
    const engine::Color canyon = engine::Color::FromHex("#3a1e1a");
    EXPECT_EQ(SkyOf("Data/Levels/Bounty"), canyon);
    engine::Engine::Destroy(*Root());
    Frames(2);
    EXPECT_NE(SkyOf("Data/Levels/Story/Railway1"), canyon);
}

}  // namespace
