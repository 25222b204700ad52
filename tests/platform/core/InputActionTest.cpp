/*
 * Feeds made-up mouse and finger events through Input and checks the phases an action reports.
 * Make builds a one-button asset from JSON and has the started, performed and canceled events
 * append to the phases list; tests then inject events, let frames pass and compare that list.
 * Press length is set by the number of frames, at 60 a second. A separate table checks how
 * interaction text is parsed.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/InputActionAsset.h"
#include "support/EngineTest.h"

namespace {

using engine::Input;
using engine::InputEvent;
using Phase = engine::InputActionContext::Phase;

class InputActionTest : public testsupport::EngineTest {
protected:
    // One button action with the given bindings ({path, interactions}), enabled, recording its phases.
    void Make(const std::vector<std::pair<std::string, std::string>>& bindings) {
        std::string json =
            R"({"name": "Test", "maps": [{"name": "Map", "actions": [{"name": "Act", "type": "Button"}], "bindings": [)";
        for (size_t i = 0; i < bindings.size(); ++i) {
            // Doubled braces are fmt's escape for literal ones. A comma precedes each entry except
            // the first, which keeps the array valid JSON.
            json += fmt::format(R"({}{{"action": "Act", "path": "{}", "interactions": "{}"}})", i ? "," : "",
                                bindings[i].first, bindings[i].second);
        }
        json += "]}]}";
        // Replaces and destroys the asset of an earlier Make, so one test can go through many
        // cases. The phases list is not touched here; a caller that wants a fresh one clears it.
        asset = engine::InputActionAsset::FromJson(json);
        asset->Enable();
        engine::InputAction* action = asset->FindAction("Act");
        action->started.Subscribe(
            [this](const engine::InputActionContext&) { phases.push_back(Phase::Started); });
        action->performed.Subscribe(
            [this](const engine::InputActionContext&) { phases.push_back(Phase::Performed); });
        action->canceled.Subscribe(
            [this](const engine::InputActionContext&) { phases.push_back(Phase::Canceled); });
    }
    static void Mouse(bool down) {
        InputEvent e;
        e.type = down ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
        e.position = {100, 100};
        Input::Inject(e);
    }
    // Leaves the finger's id at its default and uses the same position as Mouse, so the two
    // together can stand for one desktop click.
    static void Finger(InputEvent::Type type) {
        InputEvent e;
        e.type = type;
        e.position = {100, 100};
        Input::Inject(e);
    }
    std::unique_ptr<engine::InputActionAsset> asset;
    std::vector<Phase> phases;
};

TEST_F(InputActionTest, InteractionsDecideThePhasesOfAPressByItsLength) {
    struct Case {
        std::string interactions;
        int frames;  // held, at 60 frames a second
        std::vector<Phase> phases;
    };
    // 5 frames last about 0.08 s, under the 0.2 s limit of Tap; 20 frames, 0.33 s, exceed it. Hold
    // performs after 0.4 s by default, which 30 frames (0.5 s) pass; with duration=1, 54 frames
    // (0.9 s) fall short and 66 (1.1 s) suffice.
    const std::vector<Case> cases = {
        {"", 5, {Phase::Started, Phase::Performed, Phase::Canceled}},
        {"Press", 5, {Phase::Started, Phase::Performed, Phase::Canceled}},
        {"Tap", 5, {Phase::Started, Phase::Performed}},
        {"Tap", 20, {Phase::Started, Phase::Canceled}},  // cancelled at 0.2 s, the release says nothing
        {"Hold", 30, {Phase::Started, Phase::Performed, Phase::Canceled}},
        {"Hold(duration=1)", 54, {Phase::Started, Phase::Canceled}},
        {"Hold(duration=1)", 66, {Phase::Started, Phase::Performed, Phase::Canceled}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.interactions, c.frames));
        phases.clear();
        Make({{"<Mouse>/leftButton", c.interactions}});
        Mouse(true);
        Frames(c.frames);
        Mouse(false);
        Frames(2);
        EXPECT_EQ(phases, c.phases);
    }
}

TEST_F(InputActionTest, ActionDrivenByOneBindingAtATime) {
    // The desktop reports a click as the mouse button and as finger 0: counted once.
    Make({{"<Mouse>/leftButton", "Tap"}, {"<Touchscreen>/primaryTouch/tap", "Tap"}});
    Mouse(true);
    Finger(InputEvent::Type::FingerDown);
    Frames(3);
    Mouse(false);
    Finger(InputEvent::Type::FingerUp);
    Frames(2);
    // Both bindings saw a tap; had each driven the action, the list would hold more than this one
    // pair.
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::Started, Phase::Performed}));
    // A touch alone taps too; one lost (the window lost the focus) is no tap.
    phases.clear();
    Finger(InputEvent::Type::FingerDown);
    Frames(2);
    Finger(InputEvent::Type::FingerUp);
    Frames(2);
    Finger(InputEvent::Type::FingerDown);
    Frames(2);
    Finger(InputEvent::Type::FingerCancel);
    Frames(2);
    EXPECT_EQ(phases,
              (std::vector<Phase>{Phase::Started, Phase::Performed, Phase::Started, Phase::Canceled}));
}

TEST_F(InputActionTest, HoldOnAnyTouchAndThePositionOfThePrimaryTouch) {
    Make({{"<Touchscreen>/press", "Hold(duration=1)"}});
    Finger(InputEvent::Type::FingerDown);
    // 70 frames are about 1.17 s, past the 1 s hold, so Performed comes while the finger is still
    // down.
    Frames(70);
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::Started, Phase::Performed}));
    Finger(InputEvent::Type::FingerUp);
    Frames(2);
    EXPECT_EQ(phases.back(), Phase::Canceled);

    auto positions = engine::InputActionAsset::FromJson(
        R"({"maps": [{"name": "M", "actions": [{"name": "Position", "type": "Value"}], "bindings": [
            {"action": "Position", "path": "<Touchscreen>/primaryTouch/position"},
            {"action": "Position", "path": "<Mouse>/position"}]}]})");
    engine::InputAction* position = positions->FindAction("Position");
    InputEvent move;
    move.type = InputEvent::Type::MouseMove;
    move.position = {30, 40};
    Input::Inject(move);
    Frames(1);
    // The finger was lifted earlier, so the mouse supplies the value although the touch binding is
    // listed first.
    EXPECT_EQ(position->ReadVector2(), glm::vec2(30, 40));
    InputEvent finger;
    finger.type = InputEvent::Type::FingerDown;
    finger.position = {300, 400};
    Input::Inject(finger);
    Frames(1);
    // A finger that is down takes over from the mouse, whose last position was (30, 40).
    EXPECT_EQ(position->ReadVector2(), glm::vec2(300, 400));
}

TEST(InputActionInteraction, ParsesNamesAndDurations) {
    using Kind = engine::InputAction::Interaction::Kind;
    struct Case {
        std::string text;
        Kind kind;
        float duration;
    };
    // Without a duration Tap gets 0.2 s and Hold 0.4 s. A duration that is not a number falls back
    // to that default, and an unknown name counts as no interaction rather than an error.
    const std::vector<Case> cases = {
        {"", Kind::None, 0.0f},
        {"Press", Kind::Press, 0.0f},
        {"Tap", Kind::Tap, 0.2f},
        {"Hold", Kind::Hold, 0.4f},
        {"Hold(duration=1)", Kind::Hold, 1.0f},
        {"Tap(duration=0.5)", Kind::Tap, 0.5f},
        {"Hold(duration=x)", Kind::Hold, 0.4f},
        {"Spin", Kind::None, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = engine::InputAction::ParseInteraction(c.text);
        EXPECT_EQ(parsed.kind, c.kind);
        EXPECT_FLOAT_EQ(parsed.duration, c.duration);
    }
}

}  // namespace
