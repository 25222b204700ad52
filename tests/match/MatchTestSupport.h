#pragma once
#include <memory>
#include <string>
#include <vector>

#include "GameMain.h"
#include "app/scenes/GameValues.h"
#include "combat/PlayerController.h"
#include "match/levels/LevelManagerInfo.h"
#include "match/managers/GameManagerBounty.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "progression/bounty/BountyManager.h"
#include "support/EngineTest.h"

namespace matchtest {

// The game's content and data, with the bounty level ready to load through the registry.
class MatchTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::RegisterContent();
        GameValues::Initialize();
        registry = &LevelManagerInfo::Require();
        bounty = engine::AssetDatabase::Load<LevelInfo>("Data/Levels/Bounty");
        // A bounty is current, so that a match sets up without the offer screen.
        BountyManager::Instance().SelectBounty(0, {});
    }
    void TearDown() override {
        GameValues::Clear();
        EngineTest::TearDown();
    }
    static engine::SceneObject* Root() { return engine::Engine::Find("Level Loader"); }
    static std::vector<std::string> Children(const engine::SceneObject& root) {
        std::vector<std::string> names;
        for (size_t i = 0; i < root.ChildCount(); ++i)
            names.push_back(root.Child(i)->Name());
        return names;
    }
    // Loads the bounty level and runs frames until the fight is on.
    GameManagerBounty& PlayToTheFight() {
        registry->LoadLevel(bounty);
        for (int i = 0;
             i < 300 && !(GameManagerBounty::Instance() && GameManagerBounty::Instance()->startTime >= 0.0f);
             ++i)
            Frames(1);
        return *GameManagerBounty::Instance();
    }

    LevelManagerInfo* registry = nullptr;
    std::shared_ptr<LevelInfo> bounty;
};

}  // namespace matchtest
