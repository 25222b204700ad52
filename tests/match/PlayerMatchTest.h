#pragma once
#include "GameMain.h"
#include "app/scenes/GameValues.h"
#include "match/revive/RevivesManager.h"
#include "persistence/SaversTest.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Application.h"
#include "platform/services/Analytics.h"
#include "platform/services/RewardedAds.h"

namespace matchtest {

// A match played with the player's savers and balances as a started game has them, the local ads
// (headless: a video ends by itself, rewarded) and analytics stand-ins made fresh for the test's folder.
class PlayerMatchTest : public testsavers::SaversTest {
protected:
    void SetUp() override {
        SaversTest::SetUp();
        engine::services::RewardedAds::SetInstance(nullptr);
        engine::services::Analytics::SetInstance(nullptr);
        engine::Application::SetHeadless(true);
        game::RegisterContent();
        GameValues::Initialize();
        UserInfo::LoadData();
    }
    void TearDown() override {
        RevivesManager::Reset();
        engine::services::RewardedAds::SetInstance(nullptr);
        engine::services::Analytics::SetInstance(nullptr);
        engine::Application::SetHeadless(false);
        GameValues::Clear();
        SaversTest::TearDown();
    }
};

}  // namespace matchtest
