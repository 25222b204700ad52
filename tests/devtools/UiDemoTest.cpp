/*
 * Plays through the UI demo with simulated clicks, keys and pointer moves, and checks what the
 * player would then find on screen. The fixture swaps the base test's canvas for the demo's own,
 * and the tests look up objects by their names in the demo template, so renaming one there breaks
 * them. One test follows the menus, the window and the dialog together with the input focus; the
 * other follows the form, its toast, the tooltip and the item slots. Frame counts matter
 * throughout, because openings, checks and answers take time to finish.
 */
#include <gtest/gtest.h>

#include "devtools/UiDemo.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/Templates.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/widgets/InputField.h"
#include "support/UiTest.h"
#include "ui/ConfirmationMenu.h"
#include "ui/InputManager.h"
#include "ui/MenuNavigation.h"
#include "ui/WindowMenu.h"
#include "ui/forms/FormInputField.h"
#include "ui/forms/SubmitButton.h"
#include "ui/notifications/Tooltip.h"
#include "ui/notifications/UINotification.h"
#include "ui/notifications/UINotificationMngr.h"

using engine::SceneObject;

namespace {

// The demo screen, clicked through with the mouse as a player would, on a 1280 x 720 window.
class UiDemoTest : public testsupport::UiTest {
protected:
    // The order matters: the base class makes the root that is destroyed here, and the demo's
    // template has to be registered before it can be instantiated. The closing frames let the
    // first menu finish opening.
    void SetUp() override {
        UiTest::SetUp();
        engine::Engine::Destroy(root);  // the demo brings its own canvas and event system
        engine::Screen::SetSize(1280, 720);
        devtools::RegisterUiDemo();
        engine::Templates::Instantiate(devtools::kUiDemoTemplate);
        Frames(30);
    }
    static MenuBase* MenuNamed(const char* name) {
        return engine::Engine::Find(name)->GetComponent<MenuBase>();
    }
    // Runs half a second of frames after the click so that menus finish opening or closing. The
    // form test depends on this length too: it is long enough for the e-mail check and too short
    // for the server's answer.
    static void ClickOn(const char* name) {
        Click(*engine::Engine::Find(name));
        Frames(30);
    }
    // A missing focus becomes "none", so a failed comparison prints a readable word.
    static std::string Focus() { return InputManager::CurrentFocus().value_or("none"); }
};

TEST_F(UiDemoTest, ScreensOpenAndCloseThroughTheirButtons) {
    MenuBase* main = MenuNamed("Main Menu");
    MenuBase* options = MenuNamed("Options Menu");
    EXPECT_TRUE(main->IsShowing());
    EXPECT_FALSE(options->IsShowing());
    EXPECT_EQ(Focus(), "menu");

    ClickOn("Options");
    EXPECT_TRUE(options->IsShowing());
    EXPECT_TRUE(main->IsShowing()) << "the options need the main menu open";
    ClickOn("More");
    EXPECT_FLOAT_EQ(engine::Engine::Find("Volume Bar")->GetComponent<engine::Image>()->fillAmount, 0.7f);
    ClickOn("Back");
    EXPECT_FALSE(options->IsShowing());
    // Closing the options must also hand navigation back to the main menu, not just hide the
    // screen.
    EXPECT_EQ(MenuNavigation::Instance()->currentMenu.Get(), main);

    ClickOn("Info");
    EXPECT_EQ(Focus(), "window");
    // The window is closed by key and not by a button, which shows that Escape reaches whatever
    // holds the focus.
    PressKey(engine::Key::Escape);
    Frames(30);
    EXPECT_FALSE(MenuNamed("Info Window")->IsShowing());
    EXPECT_EQ(Focus(), "menu");

    ClickOn("Duel");
    EXPECT_TRUE(MenuNamed("Confirm Dialog")->IsShowing());
    ClickOn("Options");  // under the dialog's dimmed backdrop: not reached
    EXPECT_FALSE(options->IsShowing());
    ClickOn("Accept");
    EXPECT_FALSE(MenuNamed("Confirm Dialog")->IsShowing());

    // The null renderer keeps a list of draw commands, so the test can look for the status text
    // among what was really drawn instead of trusting a label's field.
    engine::NullRenderer renderer(1280, 720);
    engine::RenderSystem::Render(renderer);
    bool statusDrawn = false;
    for (const auto& command : renderer.Commands())
        statusDrawn |= command.text == "duel accepted";
    EXPECT_TRUE(statusDrawn) << "the status line reports the accepted duel";
}

TEST_F(UiDemoTest, ToolkitFormToastsTooltipAndSlotsWorkWithKeyboardAndPointer) {
    using Utilities::UI::FormInputField;
    ClickOn("Toolkit");
    ASSERT_TRUE(MenuNamed("Toolkit Menu")->IsShowing());
    auto* name = engine::Engine::Find("Name Field")->GetComponent<FormInputField>();
    auto* mail = engine::Engine::Find("Mail Field")->GetComponent<FormInputField>();
    auto* submit = engine::Engine::Find("Submit")->GetComponent<Utilities::UI::SubmitButton>();

    ClickOn("Name Field");
    // One character is below the minimum of 2, so leaving the field has to put it in the error
    // state.
    Type("A");
    PressKey(engine::Key::Tab);  // leaving the name checks it
    Frames(1);
    EXPECT_EQ(name->state, FormInputField::State::Error);
    EXPECT_EQ(name->infoLabel->text, "A name takes 2 to 20 characters");
    EXPECT_EQ(engine::EventSystem::Current()->CurrentSelectedObject(), &mail->Owner());
    Type("ada@example.org");
    // Shift and Tab go back from the mail field to the name field, where the rejected name is then
    // corrected.
    PressKeyWith(engine::Key::LeftShift, engine::Key::Tab);
    Frames(1);
    EXPECT_EQ(engine::EventSystem::Current()->CurrentSelectedObject(), &name->Owner());
    // End drops the selection and puts the caret after the "A", so typing "da" makes "Ada".
    // Without it the typed text would replace the selection and leave just "da".
    PressKey(engine::Key::End);  // selecting the field selected its text
    Type("da");
    PressKey(engine::Key::Return);  // on to the e-mail field
    EXPECT_EQ(name->state, FormInputField::State::Valid);
    EXPECT_EQ(mail->state, FormInputField::State::Unused) << "its check answers later";

    ClickOn("Submit");  // 30 frames: the e-mail check has answered, the server not yet
    EXPECT_EQ(mail->state, FormInputField::State::Valid);
    EXPECT_TRUE(submit->Loading());
    Frames(60);
    EXPECT_FALSE(submit->Loading());
    auto* toasts = Utilities::UI::UINotificationMngr::Instance();
    bool welcomed = false;
    // The toasts are pooled, so the text counts only on one that is in use; an idle entry is not
    // on screen whatever its title says.
    for (const auto& toast : toasts->notificationsPool)
        welcomed |= toast->InUse() && toast->title->text == "Welcome, Ada";
    EXPECT_TRUE(welcomed);

    MoveTo(Centre(*engine::Engine::Find("Form Help")));
    Frames(20);
    EXPECT_TRUE(Utilities::UI::Tooltip::Instance()->Showing());

    // A slot counts as filled when its Icon image is active and enabled, so the check follows what
    // the player sees.
    const auto holds = [](const char* slot) {
        return engine::Engine::Find(slot)
            ->FindChild("Icon")
            ->GetComponent<engine::Image>()
            ->IsActiveAndEnabled();
    };
    const glm::vec2 from = Centre(*engine::Engine::Find("Bag 1")),
                    to = Centre(*engine::Engine::Find("Belt 2"));
    // The drag is made in steps with the button held: a 40 pixel move away from the start, then
    // the move to the target, so that it is under way before it reaches the other slot.
    Press(from);
    MoveTo(from + glm::vec2(40, 0));
    MoveTo(to);
    Release(to);
    EXPECT_FALSE(holds("Bag 1"));
    EXPECT_TRUE(holds("Belt 2"));
}

}  // namespace
