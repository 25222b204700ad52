/*
 * Drives toasts, a tooltip and an alert through simulated frames and pointer input, then checks
 * the resulting labels, sizes and positions. The fixtures build the widget trees in code; a test
 * then sends requests, lets time pass with Frames and reads back what is in use. Time is counted
 * in frames at about 60 a second, so the counts depend on the fade set in Fading and on the
 * manager's cool-down. Tooltip and alert positions are measured from the canvas centre.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/RectTransform.h"
#include "support/UiTest.h"
#include "ui/UIAlphaAnimation.h"
#include "ui/UIAnimator.h"
#include "ui/connectors/UIScreenConnector.h"
#include "ui/connectors/UITransformConnector.h"
#include "ui/notifications/AlertUI.h"
#include "ui/notifications/CommonNotifications.h"
#include "ui/notifications/ShowTooltipEvents.h"
#include "ui/notifications/Tooltip.h"
#include "ui/notifications/UINotification.h"
#include "ui/notifications/UINotificationMngr.h"
#include "ui/palettes/ColorPalette.h"

using engine::RectTransform;
using engine::SceneObject;
using Utilities::UI::UINotification;
using Utilities::UI::UINotificationInfo;
using Utilities::UI::UINotificationMngr;

namespace {

// The height test expects either 80 for a header alone or 80 + 120 = 200 once the content area
// shows.
constexpr float kHeader = 80, kContent = 120;

RectTransform* Rect(SceneObject& parent, const std::string& name, glm::vec2 size) {
    auto* rt = SceneObject::Create(name, &parent)->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    return rt;
}

// The fade of 0.2 s is 12 frames here. UntilReturned and the frame counts around a hide depend on
// it, so a change here means changing them too.
UIAnimator* Fading(SceneObject& object) {
    auto* group = object.AddComponent<engine::CanvasGroup>();
    auto* animator = object.AddComponent<UIAnimator>();
    auto* fade = object.AddComponent<UIAlphaAnimation>();
    fade->info.cg = group;
    fade->info.duration = 0.2f;
    animator->animations.emplace_back(fade);
    return animator;
}

engine::Button* ButtonIn(SceneObject& parent, const std::string& name) {
    RectTransform* rt = Rect(parent, name, {100, 60});
    rt->Owner().AddComponent<engine::Image>();
    return rt->Owner().AddComponent<engine::Button>();
}

class NotificationsTest : public testsupport::UiTest {
protected:
    // The alert test gives its targets world positions, and mapping those to the screen takes a
    // camera.
    void SetUp() override {
        UiTest::SetUp();
        SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
    }
    // A toast of a header (title, icon, close button) over a content area (text, action button).
    UINotification* Toast(SceneObject& parent, const std::string& name) {
        RectTransform* rt = Rect(parent, name, {600, kHeader + kContent});
        auto* toast = rt->Owner().AddComponent<UINotification>();
        toast->rt = rt;
        toast->anim = Fading(rt->Owner());
        toast->headerRT = Rect(rt->Owner(), "Header", {600, kHeader});
        toast->headerBckgrnd = toast->headerRT->Owner().AddComponent<engine::Image>();
        toast->title =
            Rect(toast->headerRT->Owner(), "Title", {400, kHeader})->Owner().AddComponent<engine::Label>();
        toast->iconImg =
            Rect(toast->headerRT->Owner(), "Icon", {60, 60})->Owner().AddComponent<engine::Image>();
        toast->closeButton = ButtonIn(toast->headerRT->Owner(), "Close");
        toast->contentRT = Rect(rt->Owner(), "Content", {600, kContent});
        toast->contentBckgrnd = toast->contentRT->Owner().AddComponent<engine::Image>();
        RectTransform* text = Rect(toast->contentRT->Owner(), "Text", {0, 0});
        // Stretched over the content area, the text is sized by offsets from its parent's edges,
        // so the height test can read the right inset as a negative OffsetMax().x.
        text->Stretch();
        toast->content = text->Owner().AddComponent<engine::Label>();
        toast->actionButton = ButtonIn(toast->contentRT->Owner(), "Action");
        toast->actionButtonLbl = toast->actionButton->Owner().AddComponent<engine::Label>();
        toast->actionButtonLblLoc = toast->actionButton->Owner().AddComponent<engine::LocalizedLabel>();
        return toast;
    }
    // The manager with the toasts A, B, C in its pool, in that order; Init has run.
    UINotificationMngr* Manager(bool init = true) {
        engine::Engine::BeginBuild();
        RectTransform* rt = Rect(*root, "Toasts", {600, 600});
        manager = rt->Owner().AddComponent<UINotificationMngr>();
        // The pool works as a stack, so C, added last, is handed out first; that is why the tests
        // below look at C.
        for (const char* name : {"A", "B", "C"})
            manager->notificationsPool.emplace_back(Toast(rt->Owner(), name));
        manager->errorPalette = std::make_shared<ColorPalette>();
        manager->errorIcon = "!";
        engine::Engine::EndBuild();
        // Init comes some frames after the build: the test that passes false sees nothing after
        // one frame and the first toast after three.
        if (init) Frames(3);
        return manager;
    }
    // Also finds a toast that a finished hide has switched off, which the first test relies on.
    UINotification* Named(const char* name) {
        return engine::Engine::Find(name)->GetComponent<UINotification>();
    }
    // Letters come in the fixed order A, B, C and not in order of showing: C first and B second
    // still gives "BC".
    std::string InUse() {
        std::string names;
        for (const char* name : {"A", "B", "C"})
            if (Named(name)->InUse()) names += name;
        return names;
    }
    // Hide finished (0.2 s) plus the cool-down (0.3 s), with a frame to spare.
    static void UntilReturned() { Frames(32); }

    UINotificationMngr* manager = nullptr;
};

TEST_F(NotificationsTest, ToastsComeFromTheTopOfTheIdleStackAndAReturnedOneIsNext) {
    Manager();
    struct Step {
        const char* hide;  // hidden (and returned) before the request
        std::string inUse;
    };
    // The first two requests take C and B from the top. Hiding C puts it back above A, so the next
    // request gets C again and the one after it reaches A. A row with a name in hide makes no
    // request of its own.
    const std::vector<Step> steps = {
        {nullptr, "C"}, {nullptr, "BC"}, {"C", "B"}, {nullptr, "BC"}, {nullptr, "ABC"}};
    for (const Step& step : steps) {
        if (step.hide) {
            Named(step.hide)->Hide();
            UntilReturned();
            EXPECT_FALSE(Named(step.hide)->Owner().ActiveSelf()) << "a finished hide switches it off";
            continue;
        }
        manager->AddNotification("title", "");
        EXPECT_EQ(InUse(), step.inUse);
    }
    manager->AddNotification("waits", "");
    EXPECT_EQ(manager->notifications.size(), 1u) << "no idle toast: the request waits";
    // Drops the waiting request and takes the three shown toasts out of use at once, with no frame
    // run in between.
    manager->ClearAllNotifications();
    EXPECT_TRUE(manager->notifications.empty());
    EXPECT_EQ(InUse(), "");
}

TEST_F(NotificationsTest, RequestsBeforeInitShowOneAtATimeACoolDownAfterEachHide) {
    Manager(false);
    for (const char* title : {"one", "two", "three"})
        manager->AddNotification(title, "");
    Frames(1);
    EXPECT_EQ(InUse(), "") << "nothing shows before Init";
    Frames(2);
    // One toast shows although A and B are idle too; the other two requests stay queued.
    EXPECT_EQ(InUse(), "C");
    EXPECT_EQ(manager->notifications.size(), 2u);
    Named("C")->Hide();
    // The fade takes 12 frames and the cool-down 18, 30 together. At 25 the next request is still
    // held back; 7 more make 32, past the end.
    Frames(13 + 12);  // the hide has finished, the cool-down not yet
    EXPECT_EQ(InUse(), "");
    Frames(7);
    EXPECT_EQ(InUse(), "C");
    // The text is filled in a frame after the toast comes into use. Getting "two" shows that
    // waiting requests are served in the order they came.
    Frames(1);
    EXPECT_EQ(Named("C")->title->text, "two");
}

TEST_F(NotificationsTest, HeightAndInsetFollowContentAndActionText) {
    Manager();
    struct Case {
        std::string content, action;
        float height;
        bool contentShown, actionShown;
        float rightInset;
    };
    // Action text alone is enough to open the content area, because the action button sits inside
    // it. With the button shown, the text ends 190 from the right edge instead of 20.
    const std::vector<Case> cases = {
        {"", "", kHeader, false, false, 20},
        {"some text", "", kHeader + kContent, true, false, 20},
        {"", "notifications.retry", kHeader + kContent, true, true, 190},
        {"text", "notifications.retry", kHeader + kContent, true, true, 190},
    };
    for (const Case& c : cases) {
        UINotificationInfo info;
        info.title = "t";
        info.content = c.content;
        info.actionButtonText = c.action;
        manager->AddNotification(info);
        UINotification* toast = Named("C");
        EXPECT_FLOAT_EQ(toast->rt->SizeDelta().y, c.height) << c.content << c.action;
        EXPECT_EQ(toast->contentRT->Owner().ActiveSelf(), c.contentShown) << c.content << c.action;
        EXPECT_EQ(toast->actionButton->Owner().ActiveSelf(), c.actionShown) << c.content << c.action;
        EXPECT_FLOAT_EQ(toast->content->Rect()->OffsetMax().x, -c.rightInset) << c.content << c.action;
        toast->Hide();
        // C has to be back on the stack before the next round, whose checks read C again.
        UntilReturned();
    }
}

TEST_F(NotificationsTest, DurationHidesOnTheGameClockAndCloseStopsTheTimer) {
    Manager();
    UINotificationInfo info;
    info.title = "timed";
    info.duration = 2;
    manager->AddNotification(info);
    UINotification* toast = Named("C");
    // 2 s is 120 frames, so 115 falls just before the end and 125 just after it.
    Frames(115);
    EXPECT_TRUE(toast->InUse());
    Frames(10);
    EXPECT_FALSE(toast->InUse()) << "hiding 2 s after it was shown";
    UntilReturned();

    manager->AddNotification(info);
    Frames(30);
    Click(toast->closeButton->Owner());
    EXPECT_FALSE(toast->InUse());
    // Toasts are reused, so a timer left running could hide this one in the middle of its next
    // use.
    EXPECT_FALSE(toast->HideEnumerator.IsRunning());

    info.duration = 0;
    UntilReturned();
    manager->AddNotification(info);
    Frames(600);
    EXPECT_TRUE(toast->InUse()) << "no duration: it stays until closed";
}

TEST_F(NotificationsTest, ActionRunsItsHandlerThenHidesAndAReusedToastForgetsTheOldOne) {
    Manager();
    std::vector<std::string> log;
    for (const char* which : {"first", "second"}) {
        UINotificationInfo info;
        info.title = which;
        info.actionButtonText = "notifications.retry";
        // The handler notes whether the toast is still in use when it runs, which shows that it
        // comes before the hide.
        info.actionButtonHandler = [&log, which, this] {
            log.push_back(std::string(which) + (Named("C")->InUse() ? " while shown" : " after hiding"));
        };
        manager->AddNotification(info);
        Frames(15);
        Click(Named("C")->actionButton->Owner());
        EXPECT_FALSE(Named("C")->InUse());
        UntilReturned();
    }
    // Two entries and not three: had the first handler stayed attached to the reused toast, the
    // second click would have logged "first" again.
    EXPECT_EQ(log, (std::vector<std::string>{"first while shown", "second while shown"}));
}

TEST_F(NotificationsTest, TitlesUnknownToTheTablesShowVerbatimAFrameLater) {
    Manager();
    manager->AddNotification("Hello there, not an id", "dev.ui_demo.options");
    UINotification* toast = Named("C");
    EXPECT_EQ(toast->title->text, "");
    Frames(1);
    EXPECT_EQ(toast->title->text, "Hello there, not an id");
    EXPECT_EQ(toast->content->text, "Options") << "a known id is translated";
}

TEST_F(NotificationsTest, ErrorBuilderEnqueuesAndReturnsTheRequestInTheErrorLook) {
    Manager();
    Utilities::Audio::ClipInfo clip;
    clip.volume = 0.25f;
    // The call itself sends the request, so nothing here calls AddNotification. Palette and icon
    // come from the error fields filled in Manager().
    const UINotificationInfo info = Utilities::UI::CommonNotifications::Error("Broken", 3, true, clip);
    EXPECT_EQ(info.title, "Broken");
    EXPECT_FLOAT_EQ(info.duration, 3);
    EXPECT_TRUE(info.hasCloseButton);
    EXPECT_FLOAT_EQ(info.audio.volume, 0.25f);
    EXPECT_EQ(info.palette, manager->errorPalette);
    EXPECT_EQ(info.icon, "!");
    EXPECT_TRUE(Named("C")->InUse());
    EXPECT_TRUE(Named("C")->iconImg->Owner().ActiveSelf());
    EXPECT_EQ(Named("C")->iconImg->sprite, "!");
}

class TooltipAndAlertTest : public NotificationsTest {
protected:
    Utilities::UI::Tooltip* MakeTooltip(const std::string& name = "Tooltip") {
        engine::Engine::BeginBuild();
        RectTransform* rt = Rect(*root, name, {300, 60});
        auto* tooltip = rt->Owner().AddComponent<Utilities::UI::Tooltip>();
        tooltip->label = rt->Owner().AddComponent<engine::Label>();
        tooltip->growthText = Rect(rt->Owner(), "Growth", {300, 60})->Owner().AddComponent<engine::Label>();
        tooltip->connector = rt->Owner().AddComponent<UIScreenConnector>();
        tooltip->anim = Fading(rt->Owner());
        engine::Engine::EndBuild();
        return tooltip;
    }
};

TEST_F(TooltipAndAlertTest, TooltipSitsUnderItsTargetAndStaysFullyOnScreen) {
    Utilities::UI::Tooltip* tooltip = MakeTooltip();
    struct Case {
        glm::vec2 min, max;  // the target, in screen pixels
        glm::vec2 at;        // the tooltip's centre relative to the canvas centre
    };
    // The canvas is 1920 x 1080, its centre at (960, 540), and the tooltip is 300 x 60. At the
    // bottom the target's centre is 30 - 540 = -510, and 30 + 30 lower would be -570, so the
    // tooltip is held at -540 + 30 = -510. At the right, 1885 - 960 = 925 is held at 960 - 150 =
    // 810.
    const std::vector<Case> cases = {
        {{860, 490}, {1060, 590}, {0, -80}},     // centre: target half height 50 + tooltip 30 below
        {{860, 0}, {1060, 60}, {0, -510}},       // at the bottom: held at the lower edge
        {{1850, 500}, {1920, 580}, {810, -70}},  // at the right: held at the right edge
        {{0, 1000}, {100, 1080}, {-810, 430}},   // top left
    };
    for (const Case& c : cases) {
        engine::Image* target = AddImage(*root, "Target", c.min, c.max);
        target->Rect()->SetPivot({0.5f, 0.5f});
        target->Rect()->SetAnchoredPosition((c.min + c.max) * 0.5f);
        Frames(1);
        tooltip->Show("Explains the target", *target->Rect());
        EXPECT_EQ(tooltip->connector->rt->AnchoredPosition(), c.at) << c.min.x << "," << c.min.y;
        EXPECT_EQ(tooltip->label->text, "Explains the target");
        engine::Engine::Destroy(target->Owner());
    }
    EXPECT_TRUE(tooltip->Showing());
}

TEST_F(TooltipAndAlertTest, HoverShowsTheOneTooltipAndASecondTooltipRemovesItself) {
    Utilities::UI::Tooltip* tooltip = MakeTooltip();
    MakeTooltip("Second");
    Frames(1);
    // The later tooltip gives way within a frame, object included, so the earlier one is left to
    // answer the hover below.
    EXPECT_EQ(engine::Engine::Find("Second"), nullptr);
    engine::Image* target = AddImage(*root, "Hover Me", {100, 100}, {300, 200});
    auto* events = target->Owner().AddComponent<Utilities::UI::ShowTooltipEvents>();
    events->OnEditorReset();
    events->text = "<b>not markup</b>";
    MoveTo(Centre(target->Owner()));
    EXPECT_TRUE(tooltip->Showing());
    EXPECT_EQ(tooltip->label->text, "<b>not markup</b>");
    MoveTo({1500, 900});
    EXPECT_FALSE(tooltip->Showing());
}

TEST_F(TooltipAndAlertTest, AlertFollowsItsTargetOnScreenAndHidesTwoSecondsAfterTheLastShow) {
    engine::Engine::BeginBuild();
    RectTransform* rt = Rect(*root, "Alert", {200, 100});
    auto* alert = rt->Owner().AddComponent<Utilities::UI::AlertUI>();
    rt->Owner().AddComponent<engine::CanvasGroup>();
    Rect(rt->Owner(), "Bubble", {200, 100})->Owner().AddComponent<engine::Image>();
    Rect(rt->Owner(), "Text", {200, 100})->Owner().AddComponent<engine::Label>();
    // Called once the group, image and label exist: the test never assigns cg, text or alertT, so
    // the alert has to find them among these objects.
    alert->OnEditorReset();
    engine::Engine::EndBuild();
    EXPECT_FLOAT_EQ(alert->cg->alpha, 0.0f);
    ASSERT_EQ(Utilities::UI::AlertUI::ins(), alert);

    struct Case {
        glm::vec3 world;
        glm::vec2 at;
    };
    // The alert is 200 x 100, so its centre can reach 960 - 100 = 860 sideways and -540 + 50 =
    // -490 downwards. The two far targets are held at those limits, while the one at the origin
    // stays in the middle.
    const std::vector<Case> cases = {{{0, 0, 0}, {0, 0}}, {{500, 0, 0}, {860, 0}}, {{0, -500, 0}, {0, -490}}};
    for (const Case& c : cases) {
        SceneObject* target = SceneObject::Create("Thing");
        target->SetPosition(c.world);
        alert->Show("!", "Low ammo", target, {0, 40});
        EXPECT_EQ(rt->AnchoredPosition(), c.at) << c.world.x << "," << c.world.y;
        engine::Engine::Destroy(target);
    }
    EXPECT_EQ(alert->text->text, "Low ammo");
    // The offset given to Show moves alertT and leaves the alert's own position alone, so the
    // positions above do not include the 40.
    EXPECT_EQ(alert->alertT->AnchoredPosition(), glm::vec2(0, 40));
    EXPECT_FLOAT_EQ(alert->cg->alpha, 1.0f);
    Frames(90);
    alert->Show();  // restarts the timer
    // 90 + 90 frames are 3 s since the last full Show, longer than the 2 s timer, so the alert is
    // still visible because Show() started it again. 35 more make 125 since that call, past the
    // 120.
    Frames(90);
    EXPECT_FLOAT_EQ(alert->cg->alpha, 1.0f);
    Frames(35);
    EXPECT_FLOAT_EQ(alert->cg->alpha, 0.0f);
}

}  // namespace
