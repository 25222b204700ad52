/*
 * Runs tweens on a canvas group's alpha and on an object's scale, frame by frame, and checks when
 * they move, finish, stop or get dropped. A shared counter, raised by the completion callbacks,
 * separates a tween that finished from one that was cancelled or lost its target. The last test
 * leaves the clock out and evaluates the easing curves directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Tweens.h"
#include "support/EngineTest.h"

using engine::Ease;
using engine::Tweens;

namespace {

class TweensTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        group = engine::SceneObject::Create("group")->AddComponent<engine::CanvasGroup>();
        group->alpha = 0.0f;
    }
    void TearDown() override {
        // The time scale is global, so it is put back here, even after a failed check, lest later
        // tests run with a stopped clock.
        engine::Time::SetTimeScale(1.0f);
        EngineTest::TearDown();
    }
    engine::CanvasGroup* group = nullptr;
    int completed = 0;
};

// Sixty frames make a second. The first 15 use up the delay, the next 15 cover half of the 0.5 s
// movement, and 15 more finish it. The tolerance of 0.04 leaves room for one frame, which is worth
// about 0.033; the extra 30 frames would expose a second completion.
TEST_F(TweensTest, WaitsItsDelayThenEasesToTheEndAndCompletesOnce) {
    Tweens::Alpha(*group, 1.0f, 0.5f).SetDelay(0.25f).SetEase(Ease::Linear).SetOnComplete([this] {
        ++completed;
    });
    Frames(15);
    EXPECT_EQ(group->alpha, 0.0f);
    Frames(15);  // 0.25 s into the movement
    EXPECT_NEAR(group->alpha, 0.5f, 0.04f);
    Frames(15);
    EXPECT_EQ(group->alpha, 1.0f);
    Frames(30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweensTest, ACancelledTweenStopsWhereItIsWithoutCompleting) {
    const int id = Tweens::Alpha(*group, 1.0f, 0.5f).SetOnComplete([this] { ++completed; }).Id();
    Frames(10);
    EXPECT_TRUE(Tweens::IsTweening(id));
    EXPECT_TRUE(Tweens::Cancel(id));
    const float at = group->alpha;
    Frames(60);
    EXPECT_EQ(group->alpha, at);
    EXPECT_EQ(completed, 0);
    // The id is no longer active after the first cancel, so a second one reports false.
    EXPECT_FALSE(Tweens::Cancel(id));
}

TEST_F(TweensTest, StandsStillAtTimeScaleZeroAndEndsWithItsTarget) {
    engine::SceneObject* target = engine::SceneObject::Create("target");
    // Even a tween of zero length waits for a frame in which time passes, so the target keeps its
    // scale of 1 through the 30 stopped frames.
    Tweens::Scale(*target, {2, 2, 2}, 0.0f).SetOnComplete([this] { ++completed; });
    Tweens::Alpha(*group, 1.0f, 0.2f).SetCurve(engine::AnimationCurve::Linear(0, 0, 1, 1));
    engine::Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_EQ(target->LocalScale().x, 1.0f);
    EXPECT_EQ(group->alpha, 0.0f);
    engine::Time::SetTimeScale(1.0f);
    Frames(1);
    EXPECT_EQ(target->LocalScale(), glm::vec3(2, 2, 2));
    EXPECT_EQ(completed, 1);

    const int id = Tweens::Scale(*target, {3, 3, 3}, 1.0f).SetOnComplete([this] { ++completed; }).Id();
    engine::Engine::Destroy(target);
    Frames(2);
    EXPECT_FALSE(Tweens::IsTweening(id)) << "a tween whose target is gone ends";
    // Still 1 from the first tween: losing the target ends a tween without calling its completion.
    EXPECT_EQ(completed, 1);
}

TEST_F(TweensTest, EveryEaseRunsFromZeroToOneAndOutMirrorsIn) {
    // This relies on the numeric order of Ease: from 2 to 31 the kinds come in threes, with an
    // "in" directly before its "out". Inserting a value there would pair the wrong curves.
    // Mirroring means out(t) = 1 - in(1 - t); for a square, out(0.2) = 1 - 0.64 = 0.36.
    for (int n = 0; n <= 40; ++n) {
        SCOPED_TRACE(n);
        const Ease ease = static_cast<Ease>(n);
        if (ease == Ease::Custom) continue;
        EXPECT_NEAR(engine::EaseValue(ease, 0.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(engine::EaseValue(ease, 1.0f), 1.0f, 1e-3f);
        if (n >= 2 && n <= 31 && (n - 2) % 3 == 0) {  // an "in" kind: the next number is its "out"
            for (float t : {0.2f, 0.5f, 0.7f}) {
                EXPECT_NEAR(engine::EaseValue(static_cast<Ease>(n + 1), t),
                            1.0f - engine::EaseValue(ease, 1.0f - t), 1e-4f);
            }
        }
    }
    EXPECT_LT(engine::EaseValue(Ease::InQuad, 0.5f), 0.5f);
    EXPECT_GT(engine::EaseValue(Ease::OutBack, 0.8f), 1.0f) << "back passes its end on the way";
}

}  // namespace
