#include <gtest/gtest.h>

#include "devtools/UiDemo.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/Templates.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "support/UiTest.h"
#include "ui/ConfirmationMenu.h"
#include "ui/InputManager.h"
#include "ui/MenuNavigation.h"
#include "ui/WindowMenu.h"

using engine::SceneObject;

namespace {

// The demo screen, clicked through with the mouse as a player would, on a 1280 x 720 window.
class UiDemoTest : public testsupport::UiTest {
protected:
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
    static void ClickOn(const char* name) {
        Click(*engine::Engine::Find(name));
        Frames(30);
    }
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
    EXPECT_EQ(MenuNavigation::Instance()->currentMenu.Get(), main);

    ClickOn("Info");
    EXPECT_EQ(Focus(), "window");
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

    engine::NullRenderer renderer(1280, 720);
    engine::RenderSystem::Render(renderer);
    bool statusDrawn = false;
    for (const auto& command : renderer.Commands())
        statusDrawn |= command.text == "duel accepted";
    EXPECT_TRUE(statusDrawn) << "the status line reports the accepted duel";
}

}  // namespace
