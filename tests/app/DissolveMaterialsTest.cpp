// The dissolve fade over a small tree of sprites: timing on scaled time, callbacks only on a real
// change, taking over mid-fade, children that follow, and the sprites it leaves alone.
#include <gtest/gtest.h>

#include "app/components/DissolveMaterials.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/ShapeRenderer.h"
#include "support/EngineTest.h"

namespace {

// A Character root with three sprites on child objects of their own. The dissolver starts hidden,
// so Body begins with a fade of 0, and the two counters record how often its events are raised.
class DissolveMaterialsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root_ = engine::SceneObject::Create("Character");
        body_ = Sprite(*root_, "Body");
        other_ = Sprite(*root_, "Glow");
        other_->SetShader("Effects/Additive");
        ignored_ = Sprite(*root_, "Shadow");
        dissolver_ = root_->AddComponent<DissolveMaterials>();
        // This sprite keeps the default shader, so the ignore list alone has to keep the fade away
        // from it.
        dissolver_->ignore.emplace_back(ignored_);
        dissolver_->Setup(false);
        // Subscribed after Setup, so the counters hold nothing that setting up might raise.
        dissolver_->OnShown.Subscribe([this] { ++shown_; });
        dissolver_->OnHidden.Subscribe([this] { ++hidden_; });
    }
    static engine::ShapeRenderer* Sprite(engine::SceneObject& parent, const char* name) {
        return engine::SceneObject::Create(name, &parent)->AddComponent<engine::ShapeRenderer>();
    }
    // A sprite without a _Fade value reads as 1, the same as one fully shown. Tests that must tell
    // the two apart ask HasFloat.
    static float FadeOf(const engine::ShapeRenderer& r) { return r.GetFloat("_Fade", 1.0f); }

    engine::SceneObject* root_ = nullptr;
    engine::ShapeRenderer *body_ = nullptr, *other_ = nullptr, *ignored_ = nullptr;
    DissolveMaterials* dissolver_ = nullptr;
    int shown_ = 0, hidden_ = 0;
};

TEST_F(DissolveMaterialsTest, ShowFadesInOverItsDurationAndCallsBackOnce) {
    EXPECT_EQ(FadeOf(*body_), 0.0f);
    int finished = 0;
    float finishedAt = -1.0f;
    const float start = engine::Time::ScaledTime();
    dissolver_->Show([&] {
        ++finished;
        finishedAt = engine::Time::ScaledTime() - start;
    });
    dissolver_->Show([&] { ++finished; });  // already showing: nothing, and no callback
    Frames(12);                             // 0.2 s
    EXPECT_NEAR(FadeOf(*body_), 0.5f, 0.05f);
    EXPECT_EQ(shown_, 0);
    // 26 frames in all are about 0.43 s, past the 0.4 s of the fade, so the value can be compared
    // with 1 exactly.
    Frames(14);
    EXPECT_EQ(FadeOf(*body_), 1.0f);
    EXPECT_EQ(shown_, 1);
    EXPECT_EQ(finished, 1);
    // The callback runs on a frame, so it may come up to 1/60 s after the 0.4 s are over; the rest
    // is slack for float rounding.
    EXPECT_NEAR(finishedAt, 0.4f, 1.0f / 60.0f + 1e-4f);
    // Sprites of another shader and ignored ones keep their look.
    EXPECT_FALSE(other_->HasFloat("_Fade"));
    EXPECT_FALSE(ignored_->HasFloat("_Fade"));

    // The time scale stops the fade.
    dissolver_->Hide();
    engine::Time::SetTimeScale(0.0f);
    // Half a second of frames would finish a fade that ran on unscaled time.
    Frames(30);
    EXPECT_EQ(FadeOf(*body_), 1.0f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(DissolveMaterialsTest, HideMidwayThroughAShowFallsFromWhereItIsOverAWholeDuration) {
    dissolver_->Show();
    Frames(12);
    const float reached = FadeOf(*body_);
    // If the show had not begun, the check on half the value further down would pass with 0 on
    // both sides.
    ASSERT_GT(reached, 0.3f);
    dissolver_->Hide();
    Frames(12);  // half of the hide
    // With about 0.5 reached, half of a full 0.4 s hide leaves about 0.25. Falling at the speed of
    // the show would already have arrived at 0.
    EXPECT_NEAR(FadeOf(*body_), reached * 0.5f, 0.05f);
    Frames(13);
    EXPECT_EQ(FadeOf(*body_), 0.0f);
    // The hide took over before the show ended, so the show raises no OnShown.
    EXPECT_EQ(shown_, 0);
    EXPECT_EQ(hidden_, 1);
}

TEST_F(DissolveMaterialsTest, AChildAddedDuringAFadeTakesItsValueAndFollowsIt) {
    // The hat has no parent in the scene; AddChild alone ties it to the character's fade.
    engine::SceneObject* hat = engine::SceneObject::Create("Hat");
    engine::ShapeRenderer* hatSprite = hat->AddComponent<engine::ShapeRenderer>();
    auto* child = hat->AddComponent<DissolveMaterials>();
    // Set up shown, so that taking over the low value of a fade just begun is a visible change.
    child->Setup(true);
    dissolver_->Show();
    Frames(6);
    dissolver_->AddChild(*child);
    // No frame runs after AddChild, so the call itself has to hand over the current value, about
    // 0.25 after 6 frames.
    EXPECT_EQ(FadeOf(*hatSprite), FadeOf(*body_));
    Frames(30);
    EXPECT_EQ(FadeOf(*hatSprite), 1.0f);
    dissolver_->Hide();
    Frames(30);
    EXPECT_EQ(FadeOf(*hatSprite), 0.0f);
}

}  // namespace
