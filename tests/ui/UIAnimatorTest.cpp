/*
 * Runs UIAnimator and its member animations in a live scene, one counted frame at a time, and
 * checks states, events and the values they drive. A test calls MakeAnimator first, because the
 * Add helpers use the panel, group and animator it stores, then adds members, then calls Build and
 * runs a frame before acting. The group's start and finish events write to one shared log, which
 * the tests compare as a whole or by its last entry. Sixty frames make one second, so durations
 * turn into frame counts, usually with a few spare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "support/UiTest.h"
#include "ui/UIAlphaAnimation.h"
#include "ui/UIAnimator.h"
#include "ui/UIFillAnimation.h"
#include "ui/UIPositionAnimation.h"

using engine::SceneObject;

namespace {

class UIAnimatorTest : public testsupport::UiTest {
protected:
    // The time scale is static and outlives a test, so it goes back to 1 here however the test
    // ended; at 0 the next test's tweens would stand still.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        UiTest::TearDown();
    }

    // Starts a build, as a template does: the hooks run at Build(), once every member is listed.
    UIAnimator* MakeAnimator(bool initial, bool withContent = false) {
        engine::Engine::BeginBuild();
        panel = AddImage(*root, "panel", {0, 0}, {400, 400});
        group = panel->Owner().AddComponent<engine::CanvasGroup>();
        content = withContent ? SceneObject::Create("content", &panel->Owner()) : nullptr;
        animator = panel->Owner().AddComponent<UIAnimator>();
        animator->initialValue = initial;
        animator->objectToDisable = content;
        // Both events pass the state being moved to, true for a show. The log keeps starts and
        // finishes in one sequence, so their order is checked too.
        animator->OnStartAnimation.Subscribe(
            [this](bool s) { log.push_back(s ? "start show" : "start hide"); });
        animator->OnAnimationFinish.Subscribe(
            [this](bool s) { log.push_back(s ? "finish show" : "finish hide"); });
        return animator;
    }
    UIAlphaAnimation* AddFade(float duration, float delay = 0.0f) {
        auto* fade = panel->Owner().AddComponent<UIAlphaAnimation>();
        fade->info.cg = group;
        fade->info.duration = duration;
        fade->info.delay = delay;
        animator->animations.emplace_back(fade);
        return fade;
    }
    // The object given owns only the component; the image filled is the panel's in every case.
    // Destroying that object therefore removes the member and leaves the image.
    UIFillAnimation* AddFill(SceneObject& on, float duration, float delay = 0.0f) {
        auto* fill = on.AddComponent<UIFillAnimation>();
        fill->info.img = panel;
        fill->info.duration = duration;
        fill->info.delay = delay;
        animator->animations.emplace_back(fill);
        return fill;
    }
    static void Build() { engine::Engine::EndBuild(); }

    engine::Image* panel = nullptr;
    engine::CanvasGroup* group = nullptr;
    UIAnimator* animator = nullptr;
    SceneObject* content = nullptr;
    std::vector<std::string> log;
};

// The transition table: what Show, Hide and the skips do from each state.
TEST_F(UIAnimatorTest, FollowsTheTransitionTable) {
    enum class Call { Show, Hide, Skip, ForceSkip };
    struct Case {
        const char* name;
        bool initial;
        bool objectActive;
        Call call;
        // Read by the two skips only; for Show and Hide it just repeats the direction.
        bool argument;
        std::vector<std::string> events;
        bool showing;
        // Taken straight after the call, with no frame in between, so a show that has begun to
        // move still counts as animating.
        bool animating;
    };
    const std::vector<Case> cases = {
        {"show when shown", true, true, Call::Show, true, {}, true, false},
        {"hide when hidden", false, true, Call::Hide, false, {}, false, false},
        {"show when hidden", false, true, Call::Show, true, {"start show"}, true, true},
        {"show while inactive", false, false, Call::Show, true, {"start show", "finish show"}, true, false},
        {"skip to the other state",
         true,
         true,
         Call::Skip,
         false,
         {"start hide", "finish hide"},
         false,
         false},
        {"skip to the same state", true, true, Call::Skip, true, {}, true, false},
        {"force skip to the same state",
         true,
         true,
         Call::ForceSkip,
         true,
         {"start show", "finish show"},
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture and so one log, which must be emptied before each builds its
        // own panel and animator.
        log.clear();
        SetUp();
        MakeAnimator(c.initial, true);
        UIAlphaAnimation* fade = AddFade(0.2f);
        Build();
        // The log is not cleared after this frame, so the rows that expect no events also prove
        // that taking the initial state reports nothing.
        Frames(1);
        if (!c.objectActive) panel->Owner().SetActive(false);
        switch (c.call) {
            case Call::Show:
                animator->Show();
                break;
            case Call::Hide:
                animator->Hide();
                break;
            case Call::Skip:
                animator->SkipAnimation(c.argument);
                break;
            case Call::ForceSkip:
                animator->ForceSkipAnimation(c.argument);
                break;
        }
        EXPECT_EQ(log, c.events);
        EXPECT_EQ(animator->Showing(), c.showing);
        EXPECT_EQ(animator->Animating(), c.animating);
        EXPECT_EQ(content->ActiveSelf(), c.showing)
            << "objectToDisable is active from a show's start to a hide's end";
        // While a fade runs its alpha lies somewhere between the ends, so exact values are checked
        // only for rows that have come to rest.
        if (!c.animating) {
            EXPECT_EQ(group->alpha, c.showing ? 1.0f : 0.0f);
            EXPECT_EQ(fade->Showing(), c.showing);
        }
    }
}

TEST_F(UIAnimatorTest, TheLongestMemberFinishesTheGroupAndAnEarlierOneWinsATie) {
    MakeAnimator(false);
    SceneObject* child = SceneObject::Create("child", &panel->Owner());  // a member on a child object
    // Delay counts towards a member's length: the three take 0.1 s, 0.4 s and 0.2 + 0.2 = 0.4 s.
    // The last two tie exactly, since doubling 0.2f gives 0.4f without rounding, and the one added
    // first is picked.
    AddFill(panel->Owner(), 0.1f);
    UIFillAnimation* slow = AddFill(*child, 0.4f);
    UIFillAnimation* tie = AddFill(panel->Owner(), 0.2f, 0.2f);
    Build();
    Frames(1);
    EXPECT_EQ(animator->LongestAnimation(), slow);

    animator->Show();
    Frames(12);  // 0.2 s: the short member has finished
    EXPECT_EQ(log, (std::vector<std::string>{"start show"}));
    Frames(18);  // 0.5 s
    EXPECT_EQ(log, (std::vector<std::string>{"start show", "finish show"}));
    EXPECT_FALSE(animator->Animating());

    // The longest member goes with its child object: the group picks the tie and still finishes.
    engine::Engine::Destroy(child);
    Frames(1);
    EXPECT_EQ(animator->animations.size(), 2u);
    EXPECT_EQ(animator->LongestAnimation(), tie);
    animator->Hide();
    Frames(30);
    EXPECT_EQ(log.back(), "finish hide");
    EXPECT_FALSE(animator->Animating());
}

TEST_F(UIAnimatorTest, ATweenReversedMidwayStartsFromWhereItIsWithoutFinishing) {
    MakeAnimator(false);
    UIAlphaAnimation* fade = AddFade(0.5f);
    // Counts the fade's own finishes, apart from the group's events in the log: a cancelled tween
    // that still reported its end would make this 2.
    int finishes = 0;
    fade->info.OnAnimationFinish.Subscribe([&] { ++finishes; });
    // Linear easing makes alpha proportional to time, which the fractions below depend on: 0.5 s
    // is 30 frames, so each frame moves 1/30 of the way.
    fade->info.easeType = static_cast<int>(engine::Ease::Linear);
    Build();
    Frames(1);
    animator->Show();
    Frames(16);  // 0.25 s of movement after the start frame
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    animator->Hide();
    Frames(1);  // the show tween's last step, then the hide tween is built
    const float start = group->alpha;
    Frames(1);
    // After 16 moving frames the alpha is about 0.533, and the first hide step takes a thirtieth
    // of that, giving about 0.516. A hide that began from full alpha would stand near 0.967
    // instead.
    EXPECT_NEAR(group->alpha, start * (1.0f - 1.0f / 30.0f), 1e-4f)
        << "the hide tween starts from the present alpha";
    Frames(30);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(finishes, 1) << "the cancelled show tween never finished";
    EXPECT_EQ(log, (std::vector<std::string>{"start show", "start hide", "finish hide"}));
}

TEST_F(UIAnimatorTest, AShowingGroupTakesInputOnlyOnceItsFadeHasEnded) {
    MakeAnimator(false);
    AddFade(0.2f);
    Build();
    Frames(1);
    EXPECT_FALSE(group->interactable);
    animator->Show();
    // Six frames are 0.1 s, half of the fade; the 14 that follow bring it to 0.33 s, well past the
    // end.
    Frames(6);
    EXPECT_FALSE(group->interactable);
    Frames(14);
    EXPECT_TRUE(group->interactable && group->blocksRaycasts);
    animator->Hide();
    Frames(6);
    EXPECT_TRUE(group->interactable) << "a hiding group takes input until its fade ends";
    Frames(14);
    EXPECT_FALSE(group->interactable || group->blocksRaycasts);
}

TEST_F(UIAnimatorTest, StandsStillWhileTheTimeScaleIsZero) {
    MakeAnimator(false);
    UIFillAnimation* fill = AddFill(panel->Owner(), 0.2f);
    AddFade(0.2f, 0.1f);
    Build();
    Frames(1);
    animator->Show();
    // At 0.05 s the fill is under way while the fade still waits out its 0.1 s delay, so the pause
    // catches both a running tween and a pending start.
    Frames(3);
    const float fillThen = fill->info.img->fillAmount;
    engine::Time::SetTimeScale(0.0f);
    // Two seconds of frames, far more than the 0.3 s the whole group needs: a tween or delay that
    // ignored the time scale would have ended by now.
    Frames(120);
    EXPECT_EQ(fill->info.img->fillAmount, fillThen);
    EXPECT_EQ(group->alpha, 0.0f) << "the delayed fade has not started";
    EXPECT_TRUE(animator->Animating());
    engine::Time::SetTimeScale(1.0f);
    Frames(30);
    EXPECT_EQ(fill->info.img->fillAmount, 1.0f);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(log.back(), "finish show");
}

TEST_F(UIAnimatorTest, SkippingDropsTheRunningMovementAndTheStartsStillWaiting) {
    MakeAnimator(false);
    UIFillAnimation* fill = AddFill(panel->Owner(), 0.5f);
    auto* slide = panel->Owner().AddComponent<UIPositionAnimation>();
    slide->info.rectTransform = panel->Rect();
    slide->info.startPosition = {0, 0};
    slide->info.finalPosition = {300, 0};
    // The skip comes after six frames, 0.1 s, so this start is still pending then. The 60 frames
    // run afterwards go well beyond the delay, giving a leftover start time to fire.
    slide->info.delay = 0.3f;
    animator->animations.emplace_back(slide);
    Build();
    Frames(1);
    animator->Show();
    Frames(6);
    // Without this the zero expected after the skip would prove nothing, as a fill that never
    // moved would pass as well.
    ASSERT_GT(fill->info.img->fillAmount, 0.0f);
    animator->SkipAnimation(false);
    Frames(60);
    EXPECT_EQ(fill->info.img->fillAmount, 0.0f) << "the fill movement kept going after the skip";
    EXPECT_EQ(panel->Rect()->AnchoredPosition(), glm::vec2(0, 0)) << "a delayed start fired after the skip";
    EXPECT_FALSE(fill->Animating() || slide->Animating() || slide->Showing());
}

TEST_F(UIAnimatorTest, AMemberAlreadyAtItsTargetFinishesWithoutMoving) {
    MakeAnimator(false);
    UIFillAnimation* fill = AddFill(panel->Owner(), 0.5f);
    // With both ends equal, the shown and hidden fill are the same and there is no distance to
    // cover. The finish must then come at once, not after the 30 frames that 0.5 s would take.
    fill->info.min = fill->info.max = 1.0f;
    Build();
    Frames(1);
    animator->Show();
    Frames(1);  // the start routine runs after this frame's ticks
    EXPECT_EQ(log, (std::vector<std::string>{"start show", "finish show"}));
}

}  // namespace
