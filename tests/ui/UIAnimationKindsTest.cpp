/*
 * Steps UI animations frame by frame and checks when they end, which values they write and what
 * they leave behind, along with the sequencer mixer, the event relay, the curve fade and the
 * shaker. Most tests create a member with Animated, fill in its info while the build is still
 * open, and then call Build, which closes the build and runs one frame. From then on the
 * UIAnimator on the same object drives the member. The frame counts rest on 60 frames a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UIShaker.h"
#include "support/UiTest.h"
#include "ui/CollapseUIAnimation.h"
#include "ui/EaseInOutAnimation.h"
#include "ui/PulsingAnimation.h"
#include "ui/SubscribeToUIAnimationEvents.h"
#include "ui/UIAnimator.h"
#include "ui/UIAnimatorTrack.h"
#include "ui/UIFillAnimation.h"
#include "ui/UIOffsetAnimation.h"
#include "ui/UIShadowAnimation.h"
#include "ui/UIShakerFromInspector.h"
#include "ui/UIWidthAnimation.h"

using engine::SceneObject;

namespace {

class UIAnimationKindsTest : public testsupport::UiTest {
protected:
    // An object with an animator of one member of kind T, built as a template would.
    template <class T>
    T* Animated(const std::string& name, bool initial = false) {
        // The build stays open on return so that the caller can still set the member's info. The
        // counter tells Build how many are left to close.
        engine::Engine::BeginBuild();
        ++openBuilds_;
        engine::Image* image = AddImage(*root, name, {0, 0}, {200, 100});
        auto* member = image->Owner().AddComponent<T>();
        auto* animator = image->Owner().AddComponent<UIAnimator>();
        animator->initialValue = initial;
        animator->animations.emplace_back(member);
        return member;
    }
    static UIAnimator& AnimatorOf(engine::Component& member) {
        return *member.Owner().GetComponent<UIAnimator>();
    }
    // Each call of Animated opened a build of its own, so a test with two members has two to close
    // here. The frame comes after the last one is closed.
    void Build() {
        for (; openBuilds_ > 0; --openBuilds_)
            engine::Engine::EndBuild();
        Frames(1);
    }
    int openBuilds_ = 0;
};

TEST_F(UIAnimationKindsTest, TheCurveValueDecidesWhenAMovementEnds) {
    struct Case {
        const char* name;
        engine::AnimationCurve curve;
        int framesToFinish;  // -1: never
    };
    // The duration of 0.5 s is 30 frames, and one more is needed for the start. The smooth step
    // reaches 1 only at its end, so it takes 31. The line from 0 to 2 passes 1 halfway, after 15
    // frames, so it takes 16. The line that ends at 0.9 never gets there, so its animation keeps
    // running.
    const std::vector<Case> cases = {
        {"smooth step: after the duration", engine::AnimationCurve::EaseInOut(0, 0, 1, 1), 31},
        {"overshooting: at its first value of 1", engine::AnimationCurve::Linear(0, 0, 1, 2), 16},
        {"staying below 1: never", engine::AnimationCurve::Linear(0, 0, 1, 0.9f), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the fixture up again so that each curve starts from a fresh scene.
        SetUp();
        auto* fill = Animated<UIFillAnimation>("fill");
        fill->info.img = fill->Owner().GetComponent<engine::Image>();
        fill->info.duration = 0.5f;
        fill->info.customCurve = c.curve;
        Build();
        AnimatorOf(*fill).Show();
        int frames = 0;
        // The limit of 120 frames is four times the duration; it ends the loop for the curve that
        // never finishes, which is then reported as -1.
        while (AnimatorOf(*fill).Animating() && frames < 120) {
            Frames(1);
            ++frames;
        }
        EXPECT_EQ(AnimatorOf(*fill).Animating() ? -1 : frames, c.framesToFinish);
        if (c.framesToFinish > 0) {
            EXPECT_EQ(fill->info.img->fillAmount, 1.0f) << "the finish sets the target exactly";
        }
    }
}

TEST_F(UIAnimationKindsTest, CollapseClosesInFasterThanTheWidthCurveThatItCompounds) {
    auto* width = Animated<UIWidthAnimation>("width");
    width->info.rt = width->Owner().GetComponent<engine::RectTransform>();
    width->info.min = 500;
    width->info.max = 1500;
    width->info.duration = 1.0f;
    // Only the target and the duration are set here; the limits and the curve keep their defaults.
    auto* collapse = Animated<CollapseUIAnimation>("collapse");
    collapse->info.rt = collapse->Owner().GetComponent<engine::RectTransform>();
    collapse->info.duration = 1.0f;
    Build();
    AnimatorOf(*width).Show();
    AnimatorOf(*collapse).Show();
    // The first frame starts the animations, and the 15 after it make the quarter second.
    Frames(1 + 15);  // 0.25 s after the start
    const float w = width->info.rt->SizeDelta().x;
    // The expected width is computed from the collapse's curve, so this holds only while both
    // kinds have the same default curve.
    EXPECT_NEAR(w, 500 + 1000 * collapse->info.customCurve.Evaluate(0.25f), 1.0f)
        << "the width follows its curve";
    // With the same curve and duration the collapse is already more than 50 units ahead at this
    // point, though both settle on 1500 below.
    EXPECT_GT(collapse->info.rt->SizeDelta().x, w + 50);
    EXPECT_EQ(width->info.rt->SizeDelta().y, 100)
        << "the other axis keeps the size recorded at initialisation";
    // With the 16 frames before, this is 76 in all, past the 60 that a one-second movement needs.
    Frames(60);
    EXPECT_EQ(width->info.rt->SizeDelta().x, 1500);
    EXPECT_EQ(collapse->info.rt->SizeDelta().x, 1500);
}

TEST_F(UIAnimationKindsTest, WidthChangesRebuildTheListedLayoutsAtOnce) {
    engine::Engine::BeginBuild();
    // This test opens its build by hand, because the animated image has to be a child of the row;
    // counting it lets Build close it as usual.
    ++openBuilds_;
    engine::Image* row = AddImage(*root, "row", {0, 0}, {1000, 100});
    row->Owner().AddComponent<engine::HorizontalLayoutGroup>();
    engine::Image* first = AddImage(row->Owner(), "first", {0, 0}, {100, 100});
    engine::Image* second = AddImage(row->Owner(), "second", {0, 0}, {100, 100});
    auto* grow = first->Owner().AddComponent<UIWidthAnimation>();
    grow->info.rt = first->Rect();
    // The second child moves only when the row lays its children out again, so the row is listed
    // for the animation to rebuild.
    grow->info.layouts = {row->Rect()};
    auto* animator = first->Owner().AddComponent<UIAnimator>();
    animator->animations.emplace_back(grow);
    Build();
    // No frame runs between this call and the check, so a layout rebuilt in the next frame would
    // be too late.
    animator->SkipAnimation(true);
    EXPECT_EQ(second->Rect()->GetWorldCorners()[0].x, 150)
        << "placed after the widened first child, in the same call";
}

TEST_F(UIAnimationKindsTest, OffsetsAreInsetsAndAShadowOfTheRightColourJumpsItsDistance) {
    auto* offsets = Animated<UIOffsetAnimation>("offsets");
    offsets->info.rt = offsets->Owner().GetComponent<engine::RectTransform>();
    // Stretching ties the rectangle to its parent's edges, so the offsets measure the distance
    // from them.
    offsets->info.rt->Stretch();
    offsets->info.offsetMinEnd = {10, 20};
    offsets->info.offsetMaxEnd = {30, 40};
    auto* shadowAnim = Animated<UIShadowAnimation>("shadow");
    auto* shadow = shadowAnim->Owner().AddComponent<engine::Shadow>();
    shadowAnim->info.graphic = shadow;
    // Start and end colour both equal the present one, so there is no colour left to animate. The
    // distance is then set in a single frame and the member is finished at once.
    shadowAnim->info.from = shadowAnim->info.to = shadow->effectColor;
    shadowAnim->info.positionTo = {8, -8};
    Build();
    AnimatorOf(*offsets).SkipAnimation(true);
    EXPECT_EQ(offsets->info.rt->OffsetMin(), glm::vec2(10, 20));
    // The upper corner is given as an inset but stored with the opposite sign: 30 and 40 inwards
    // become -30 and -40.
    EXPECT_EQ(offsets->info.rt->OffsetMax(), glm::vec2(-30, -40));
    AnimatorOf(*shadowAnim).Show();
    Frames(1);
    EXPECT_EQ(shadow->effectDistance, glm::vec2(8, -8));
    EXPECT_FALSE(shadowAnim->Animating());
}

TEST_F(UIAnimationKindsTest, PulsingSwitchedOffSnapsBackNearOneAndEasesBackFromBelow) {
    struct Case {
        float scale;
        // Used as a lower bound, with twice its value as the upper one: 1 to 2 frames from 1.15,
        // and 10 to 20 from 0.85.
        int framesToOne;
    };
    for (const Case c : {Case{1.15f, 1}, Case{0.85f, 10}}) {
        SCOPED_TRACE(c.scale);
        SetUp();
        SceneObject* target = SceneObject::Create("target", root);
        auto* pulse = root->AddComponent<PulsingAnimation>();
        pulse->transformToAnimate = target;
        pulse->speed = 1.0f;
        // Switched off before any frame has run, so only the way back to a scale of 1 is seen, not
        // the pulse itself.
        pulse->Enabled = false;
        target->SetLocalScale({c.scale, c.scale, c.scale});
        int frames = 0;
        // The loop waits for exactly 1, so the return must end on that value and not just come
        // close to it.
        while (target->LocalScale().x != 1.0f && frames < 100) {
            Frames(1);
            ++frames;
        }
        EXPECT_GE(frames, c.framesToOne);
        EXPECT_LE(frames, c.framesToOne * 2);
    }
}

TEST_F(UIAnimationKindsTest, TheSequencerMixerFollowsTheLastWeightedClip) {
    auto* fill = Animated<UIFillAnimation>("fill");
    fill->info.img = fill->Owner().GetComponent<engine::Image>();
    Build();
    UIAnimator& animator = AnimatorOf(*fill);
    UIAnimatorTrack track;
    // The first clip shows the animator and the second hides it.
    track.clips = {{true}, {false}};
    const UIAnimatorMixer mixer = track.CreateTrackMixer();
    // The inputs below hold pointers to these two, so they have to outlive the calls of
    // ProcessFrame.
    const UIAnimatorBehaviour shown = track.clips[0].CreateBehaviour(),
                              hidden = track.clips[1].CreateBehaviour();

    // An input of weight 0 is passed over, so the hiding clip has no effect although it comes
    // last. The final argument tells playing (true) from a preview (false).
    mixer.ProcessFrame(&animator, {{1.0f, &shown}, {0.0f, &hidden}}, true);
    EXPECT_TRUE(animator.Showing());
    mixer.ProcessFrame(&animator, {{0.5f, &shown}, {0.5f, &hidden}}, true);
    EXPECT_FALSE(animator.Showing()) << "overlapping clips: the later input wins";
    mixer.ProcessFrame(&animator, {{1.0f, &shown}}, false);
    EXPECT_TRUE(animator.Showing() && !animator.Animating()) << "a preview jumps";
    // The only input has no weight, so no clip is active and the animator falls back to hidden,
    // although that clip would show it.
    mixer.ProcessFrame(&animator, {{0.0f, &shown}}, true);
    EXPECT_FALSE(animator.Showing()) << "between clips the animator hides";
    mixer.ProcessFrame(root, {{1.0f, &shown}}, true);  // not an animator: nothing
}

TEST_F(UIAnimationKindsTest, EventRelayAndCurveFade) {
    auto* fill = Animated<UIFillAnimation>("fill");
    fill->info.img = fill->Owner().GetComponent<engine::Image>();
    auto* relay = fill->Owner().AddComponent<SubscribeToUIAnimationEvents>();
    relay->OnEditorReset();
    std::vector<std::string> relayed;
    relay->onStartShow.AddPersistentListener([&] { relayed.push_back("start show"); });
    relay->onFinishShow.AddPersistentListener([&] { relayed.push_back("finish show"); });
    relay->onStartHide.AddPersistentListener([&] { relayed.push_back("start hide"); });
    relay->onFinishHide.AddPersistentListener([&] { relayed.push_back("finish hide"); });
    Build();
    // A skip raises both the start and the finish event of its direction within the call, so two
    // skips give all four entries without running a frame.
    AnimatorOf(*fill).SkipAnimation(true);
    AnimatorOf(*fill).SkipAnimation(false);
    EXPECT_EQ(relayed, (std::vector<std::string>{"start show", "finish show", "start hide", "finish hide"}));

    auto* group = root->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;
    // The group starts invisible and closed to input, so the flags checked at the end must have
    // been set by the fade.
    group->interactable = group->blocksRaycasts = false;
    auto* fade = root->AddComponent<EaseInOutAnimation>();
    fade->Animate(true, *group, 0.25f);
    // A fade of 0.25 s takes 15 frames. After 8 it is about halfway and input is still off; the 10
    // that follow bring it to 18, past the end, where input is switched on.
    Frames(8);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_FALSE(group->interactable);
    Frames(10);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->interactable && group->blocksRaycasts);
}

TEST_F(UIAnimationKindsTest, AShakeStaysWithinItsStrengthAndPutsTheElementBack) {
    engine::Image* image = AddImage(*root, "shaken", {100, 100}, {200, 200});
    auto* shaker = image->Owner().AddComponent<engine::UIShaker>();
    shaker->strength = 5;
    auto* inspector = image->Owner().AddComponent<UIShakerFromInspector>();
    inspector->OnEditorReset();
    // The resting position is read before the shake starts, since every later check measures from
    // it.
    const glm::vec2 rest = image->Rect()->AnchoredPosition();
    // This lasts 12 frames. The loop watches the first 10, and the 10 after it run past the end.
    inspector->ShakeFor(0.2f);
    bool moved = false;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        const glm::vec2 d = image->Rect()->AnchoredPosition() - rest;
        // One frame may happen to land on the resting place, so movement is gathered over all ten.
        moved |= d != glm::vec2(0.0f);
        // The strength limits each axis on its own, so the diagonal distance may be larger than 5.
        EXPECT_LE(std::max(std::abs(d.x), std::abs(d.y)), 5.0f);
    }
    EXPECT_TRUE(moved);
    Frames(10);
    EXPECT_EQ(image->Rect()->AnchoredPosition(), rest);
    // No duration is given here, so the shake goes on until StopShaking, and the element is back
    // in place one frame after that.
    inspector->StartShaking();
    Frames(3);
    EXPECT_TRUE(shaker->IsShaking());
    inspector->StopShaking();
    Frames(1);
    EXPECT_EQ(image->Rect()->AnchoredPosition(), rest);
}

}  // namespace
