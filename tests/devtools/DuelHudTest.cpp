// The duel simulator's and the arena viewer's readouts share the window with the match HUD: at both
// window sizes they keep clear of its top strip (coins, the enemy's name, the pause button) and of
// each other.
#include <gtest/gtest.h>

#include "GameMain.h"
#include "devtools/Duel.h"
#include "devtools/DuelHud.h"
#include "devtools/DuelReferee.h"
#include "match/hud/HUDManagerSurvival.h"
#include "match/pause/PauseMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

class DuelHudTest : public testsupport::EngineTest {};

// An axis-aligned rectangle in screen pixels. Overlaps relies on lo being the smaller corner on
// both axes.
struct Box {
    glm::vec2 lo, hi;
    bool Overlaps(const Box& o) const {
        // The comparisons are strict, so boxes that merely share an edge do not overlap: x ranges
        // 0 to 10 and 10 to 20 count as clear of each other.
        return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y;
    }
};

// Corners 0 and 2 are taken as a diagonal, and min and max put them in order whichever way round
// they come. The object must have a RectTransform, since the pointer is not checked.
Box Of(const engine::SceneObject& o) {
    const auto c = o.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {glm::min(glm::vec2(c[0]), glm::vec2(c[2])), glm::max(glm::vec2(c[0]), glm::vec2(c[2]))};
}

Box Of(devtools::DuelReadoutBox b) {
    return {b.lo, b.hi};
}

TEST_F(DuelHudTest, TheReadoutsKeepClearOfTheMatchHudsTopStrip) {
    game::RegisterContent();
    devtools::DuelConfig config;
    config.seed = 1;
    engine::Ref<devtools::DuelReferee> referee = &devtools::Duel::Build(config);
    // Waits at most 200 frames for the fight. The Ref is tested on every pass, so a referee that
    // has gone ends the wait and fails the assertion below instead of being dereferenced.
    for (int i = 0; i < 200 && referee && !referee->FightStarted(); ++i)
        engine::Engine::Frame(1.0 / 60.0);
    ASSERT_TRUE(referee && referee->FightStarted());
    auto* hud = dynamic_cast<HUDManagerSurvival*>(HUDManager::InstanceBase());
    auto* pause = engine::Engine::FindObjectOfType<PauseMenu>();
    ASSERT_TRUE(hud && hud->nameLoc && hud->currentCoins && pause && pause->pauseButton);
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(2400, 1080)}) {
        SCOPED_TRACE(size.x);
        engine::Screen::SetSize(size.x, size.y);
        // A frame runs between the resize and the reading of the corners, so the HUD is measured
        // after it has been updated at the new size.
        engine::Engine::Frame(1.0 / 60.0);
        const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
        const Box left = Of(devtools::DuelReadout(devtools::DuelSide::Left, w, h));
        const Box right = Of(devtools::DuelReadout(devtools::DuelSide::Right, w, h));
        const glm::vec2 clock = devtools::DuelClockCentre(w, h);
        // The clock gives only a centre, so an 80 by 24 pixel box around it stands for its text.
        const Box clockBox{clock - glm::vec2(40, 12), clock + glm::vec2(40, 12)};
        EXPECT_FALSE(left.Overlaps(right));
        for (const Box& readout : {left, right, clockBox}) {
            EXPECT_GE(readout.lo.x, 0.0f);
            EXPECT_LE(readout.hi.x, w);
            for (const engine::SceneObject* top :
                 {&pause->pauseButton->Owner(), &hud->nameLoc->Owner(), &hud->currentCoins->Owner()})
                EXPECT_FALSE(readout.Overlaps(Of(*top))) << top->Name();
        }
    }
    // The screen size is static state, so the usual size is put back after the loop for whatever
    // runs next.
    engine::Screen::SetSize(1280, 720);
}

}  // namespace
