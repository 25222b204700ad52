/*
 * Drives the bar, button, paging, switch and step-by-step builder widgets through a simulated UI
 * and checks the text, fill, events and interactability they end up with. A widget is put together
 * on a scene object, its references are wired by hand, and time then moves forward in counted
 * frames, 60 to the second. Where a widget relies on its start-up hooks, the wiring sits between
 * BeginBuild and EndBuild, so the hooks find the references in place. Callbacks write into vectors
 * local to the test, and the order of the entries is what gets compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/services/Haptics.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/UiTest.h"
#include "ui/bars/BarUI.h"
#include "ui/bars/BarUILerp.h"
#include "ui/bars/BarUIStepper.h"
#include "ui/buttons/ButtonGroup.h"
#include "ui/buttons/HoldButtonHaptic.h"
#include "ui/buttons/HoldButtonUI.h"
#include "ui/buttons/SelectableUILoader.h"
#include "ui/widgets/PaginationUI.h"
#include "ui/widgets/SwitchUI.h"
#include "ui/widgets/UIGeneratorBase.h"

using engine::SceneObject;

namespace {

class BarsAndButtonsTest : public testsupport::UiTest {
protected:
    // The haptics listener is global and holds a reference to a vector local to the test that set
    // it. It is dropped before the base class takes the scene down, so a late buzz cannot reach
    // that vector.
    void TearDown() override {
        engine::Haptics::SetListener({});
        UiTest::TearDown();
    }
    engine::Label* AddLabel(SceneObject& parent) {
        return SceneObject::Create("Label", &parent)->AddComponent<engine::Label>();
    }
    // A hold button of 1 s, wired like a template: hooks run once it is built.
    HoldButtonUI* MakeHold(std::vector<std::string>& log) {
        engine::Engine::BeginBuild();
        engine::Image* image = AddImage(*root, "Hold", {100, 100}, {400, 200});
        auto* hold = image->Owner().AddComponent<HoldButtonUI>();
        // The image is both what takes the press and what shows the progress. The listeners hold
        // log by reference, so the caller's vector has to exist whenever the button raises an
        // event.
        hold->fillImage = image;
        hold->onHoldStart.AddPersistentListener([&log] { log.push_back("start"); });
        hold->onHoldFinish.AddPersistentListener([&log] { log.push_back("finish"); });
        hold->onHoldCancel.AddPersistentListener([&log] { log.push_back("cancel"); });
        image->Owner().AddComponent<HoldButtonHaptic>();
        engine::Engine::EndBuild();
        return hold;
    }
};

TEST_F(BarsAndButtonsTest, BarTextShowsTheValueItsBigNumberTextOrAPercentage) {
    struct Case {
        bool round, percent;
        float value;
        std::string shown;
        float fill;
    };
    // All cases use a maximum of 10. The text is capped but the fill is not: 14 shows "10" while
    // the fill goes to 1.4. A whole value drops its decimals, so 3 shows "3" where 2.5 shows
    // "2.50". With both flags set the percentage wins: 7.5 shows "75%".
    const std::vector<Case> cases = {
        {false, false, 2.5f, "2.50", 0.25f}, {true, false, 2.5f, "2", 0.25f},
        {false, true, 2.5f, "25%", 0.25f},   {false, false, 14, "10", 1.4f},
        {false, false, 3, "3", 0.3f},        {true, true, 7.5f, "75%", 0.75f},
    };
    for (const Case& c : cases) {
        engine::Image* image = AddImage(*root, "Bar", {0, 0}, {100, 10});
        auto* bar = image->Owner().AddComponent<BarUI>();
        bar->text = AddLabel(image->Owner());
        bar->bar = image;
        bar->roundText = c.round;
        bar->showTextAsPercentage = c.percent;
        bar->SetValue(c.value, 10);
        EXPECT_EQ(bar->text->text, c.shown) << c.value << c.round << c.percent;
        EXPECT_FLOAT_EQ(image->fillAmount, c.fill);
    }
}

TEST_F(BarsAndButtonsTest, LerpBarReachesItsValueAfterItsDurationAndJumpsWithoutLerp) {
    engine::Image* image = AddImage(*root, "Bar", {0, 0}, {100, 10});
    auto* bar = image->Owner().AddComponent<BarUILerp>();
    bar->bar = image;
    bar->SetValueWithoutLerp(0, 10);
    // The maximum stays at the 10 given above, and the bar now travels from 0 to 10.
    bar->SetValue(10);
    Frames(300);  // 5 s of 10
    EXPECT_NEAR(bar->CurrentValue(), 5, 0.2);
    // One frame more than the second half, 601 in total, so that rounding in the summed frame
    // times cannot leave the bar just short of its end.
    Frames(301);
    EXPECT_FLOAT_EQ(bar->CurrentValue(), 10);
    bar->SetValueWithoutLerp(2, 10);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.2f);
    EXPECT_FLOAT_EQ(bar->CurrentValue(), 2);
}

TEST_F(BarsAndButtonsTest, StepperShowsWholeUnitsAndRebuildsOnlyWhenMaxChanges) {
    engine::Templates::Register("Test Unit", [](SceneObject& unit) { SceneObject::Create("Fill", &unit); });
    auto* bar = SceneObject::Create("Stepper", root)->AddComponent<BarUIStepper>();
    bar->container = SceneObject::Create("Units", &bar->Owner());
    bar->unitTemplate = engine::Template("Test Unit");
    // The maximum decides how many units are built and the value how many are lit. 3.7 of 5 gives
    // five units with three active, because a partly reached unit stays dark.
    bar->SetValue(3.7f, 5);
    ASSERT_EQ(bar->fill.size(), 5u);
    int active = 0;
    for (auto& f : bar->fill)
        active += f->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 3);
    EXPECT_EQ(bar->container->Child(4)->Name(), "bar_4");
    // Comparing the address shows whether the units were rebuilt: SetValue(1) leaves the maximum
    // at 5, so the same object must still be first and merely the active flags change.
    SceneObject* first = bar->fill[0].Get();
    bar->SetValue(1);
    EXPECT_EQ(bar->fill[0].Get(), first);  // same units
    EXPECT_FALSE(bar->fill[1]->ActiveSelf());
}

TEST_F(BarsAndButtonsTest, HoldCompletesOnlyWhenReleasedAfterHoldTime) {
    std::vector<engine::Haptics::Call> buzz;
    engine::Haptics::SetListener([&](const engine::Haptics::Call& c) { buzz.push_back(c); });
    std::vector<std::string> log;
    HoldButtonUI* hold = MakeHold(log);
    const glm::vec2 at = Centre(hold->Owner());
    Press(at);
    // 30 of the 60 frames a full hold needs, so the release counts as a cancel and the fill goes
    // back to 0.
    Frames(30);  // half a second
    Release(at);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "cancel"}));
    EXPECT_FLOAT_EQ(hold->fillImage->fillAmount, 0);

    log.clear();
    Press(at);
    Frames(120);  // long past full
    // The percentage runs on past 1 while the pointer is down. Reaching the hold time finishes
    // nothing by itself; the release decides.
    EXPECT_GT(hold->holdPercentage, 1.0f);
    Release(at);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "finish"}));
    ASSERT_GE(buzz.size(), 4u);
    // The first buzz comes from the first, cancelled press and is as long as the hold time. The
    // calls in between are left open, and the last one must be the success that follows the
    // finish.
    EXPECT_EQ(buzz[0].kind, "continuous");
    EXPECT_FLOAT_EQ(buzz[0].length, 1.0f);
    EXPECT_EQ(buzz.back().kind, "success");

    // A drag cancels; the release after it does nothing more.
    log.clear();
    Press(at);
    Frames(10);
    MoveTo(at + glm::vec2(60, 0));
    Release(at + glm::vec2(60, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"start", "cancel"}));
}

TEST_F(BarsAndButtonsTest, HoldGoesOnThroughAReleaseWhileNotInteractable) {
    std::vector<std::string> log;
    HoldButtonUI* hold = MakeHold(log);
    const glm::vec2 at = Centre(hold->Owner());
    Press(at);
    Frames(20);
    // Switching interactability off freezes the progress at about a third instead of cancelling
    // the hold.
    hold->SetInteractable(false);
    const float held = hold->holdPercentage;
    Frames(20);
    EXPECT_FLOAT_EQ(hold->holdPercentage, held);  // stands still
    Release(at);
    EXPECT_TRUE(hold->holding);
    hold->SetInteractable(true);
    // The 20 frames from before plus these 60 exceed the 60 needed; the 20 frozen ones do not
    // count.
    Frames(60);
    engine::PointerEventData release;
    // The simulated pointer was already let go above, so the second release is handed to the
    // component directly.
    hold->OnPointerReleased(release);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "finish"}));
}

TEST_F(BarsAndButtonsTest, BusyButtonRunsOnceUntilDoneOrError) {
    // Both callbacks must free the button in the same way, so the scenario runs once ending in
    // done and once ending in error.
    for (bool succeed : {true, false}) {
        engine::Engine::BeginBuild();
        engine::Image* image = AddImage(*root, "Busy", {100, 100}, {400, 200});
        auto* button = image->Owner().AddComponent<engine::Button>();
        auto* loader = image->Owner().AddComponent<SelectableUILoader>();
        loader->selectable = button;
        engine::Engine::EndBuild();
        int runs = 0;
        std::function<void()> finish;
        loader->onSubmit = [&](SelectableUILoader::Callback done, SelectableUILoader::Callback error) {
            ++runs;
            // Keeping the callback instead of calling it holds the loader in its busy state until
            // the test calls finish().
            finish = succeed ? done : error;
        };
        Click(image->Owner());
        Click(image->Owner());  // busy: ignored (and not interactable)
        // Calling Execute directly goes around the disabled button, so this checks the loader's
        // own busy guard.
        loader->Execute();
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(loader->IsLoading());
        EXPECT_FALSE(button->Interactable());
        finish();
        EXPECT_FALSE(loader->IsLoading()) << succeed;
        EXPECT_TRUE(button->Interactable());
        Click(image->Owner());
        EXPECT_EQ(runs, 2);
        // The callback refers to locals of this round, and the next button takes the same place on
        // screen, so this one has to go first.
        engine::Engine::Destroy(image->Owner());
        Frames(1);
    }
}

TEST_F(BarsAndButtonsTest, PaginationStopsAtBothEnds) {
    engine::Engine::BeginBuild();
    auto* pages = SceneObject::Create("Pages", root)->AddComponent<PaginationUI>();
    pages->previous = AddImage(*root, "Prev", {0, 0}, {50, 50})->Owner().AddComponent<engine::Button>();
    pages->next = AddImage(*root, "Next", {100, 0}, {150, 50})->Owner().AddComponent<engine::Button>();
    pages->pageNumber = AddLabel(*root);
    engine::Engine::EndBuild();
    std::vector<int> changes;
    pages->OnChangePage = [&](int p) { changes.push_back(p); };
    pages->MaxPages = 3;
    // Pages count from 0, and this call leaves no entry in changes.
    pages->ChangeCurrentPageWithoutNotify(0);
    EXPECT_FALSE(pages->previous->Interactable());
    Click(pages->next->Owner());
    EXPECT_TRUE(pages->previous->Interactable());
    EXPECT_TRUE(pages->next->Interactable());
    pages->Next();
    EXPECT_FALSE(pages->next->Interactable());
    EXPECT_EQ(pages->pageNumber->text, "3");
    pages->Next();
    pages->Previous();
    // The click gives 1 and the first Next gives 2, which the label shows as "3". The Next on the
    // last page reports nothing, and Previous gives 1.
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 1}));
    pages->MaxPages = 0;  // an empty list: no page to step to either way
    pages->ChangeCurrentPageWithoutNotify(0);
    pages->Next();
    pages->Previous();
    EXPECT_EQ(pages->CurrentPage(), 0);
}

TEST_F(BarsAndButtonsTest, LockedGroupButtonKeepsItsLookAndSwitchSlidesItsKnob) {
    ButtonInGroup entry;
    entry.button = AddImage(*root, "Entry", {0, 0}, {50, 50})->Owner().AddComponent<engine::Button>();
    std::vector<bool> hovered;
    entry.Init([&](bool h) { hovered.push_back(h); });
    EXPECT_FLOAT_EQ(entry.cg->alpha, 0.15f);
    // Locking raises the alpha from the idle 0.15 to 1, and the Enable(false) after it must not
    // dim the entry again. Hovering is still reported while locked.
    entry.Lock(true, true);
    entry.Enable(false);
    EXPECT_FLOAT_EQ(entry.cg->alpha, 1.0f);
    MoveTo(Centre(entry.button->Owner()));
    MoveTo({1000, 1000});
    EXPECT_EQ(hovered, (std::vector<bool>{true, false}));

    engine::Image* track = AddImage(*root, "Track", {0, 0}, {100, 50});
    engine::Image* knob = AddImage(track->Owner(), "Knob", {0, 0}, {50, 50});
    auto* toggle = track->Owner().AddComponent<SwitchUI>();
    toggle->knob = knob;
    toggle->background = track;
    toggle->SetState(true);
    // The knob travels the track's width less its own, 100 - 50 = 50. No frame passes in between,
    // so the state change takes effect at once.
    EXPECT_EQ(knob->Rect()->AnchoredPosition(), glm::vec2(50, 0));
    EXPECT_EQ(track->color, toggle->tColor);
    toggle->SetState(false);
    EXPECT_EQ(knob->Rect()->AnchoredPosition(), glm::vec2(0, 0));
}

// Adds three rows, a frame apart.
struct RowBuilder : UIGeneratorBase {
    using UIGeneratorBase::UIGeneratorBase;
    std::vector<int> built;
    UIBuildSteps GenerateUIRoutine() override {
        for (int i = 0; i < 3; ++i) {
            built.push_back(i);
            // The yield comes after the row is added, also for the last one, so the routine needs
            // one more frame after row 2 before it ends.
            co_yield engine::NextFrame();
        }
    }
};

TEST_F(BarsAndButtonsTest, ACancelledBuildStaysPendingAndResumesAfterItsLastStep) {
    auto* host = SceneObject::Create("Host", root)->AddComponent<engine::Image>();
    RowBuilder builder(*host);
    int finished = 0;
    builder.OnGenerationFinish = [&] { ++finished; };
    builder.StartGeneration();
    // The first step runs inside StartGeneration, before a frame has passed.
    EXPECT_EQ(builder.built, std::vector<int>{0});
    Frames(1);
    builder.CancelGeneration();
    Frames(3);
    EXPECT_EQ(builder.built, (std::vector<int>{0, 1}));
    EXPECT_TRUE(builder.HasGenerationPending());
    // The restart picks up the suspended routine where it stood, after row 1. Starting over would
    // have added 0 and 1 a second time. OnGenerationFinish is raised once, when the routine has
    // run out, and not by the cancel.
    builder.RestartGenerator();
    Frames(3);
    EXPECT_EQ(builder.built, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(builder.HasGenerationPending());
    EXPECT_EQ(finished, 1);
}

}  // namespace
