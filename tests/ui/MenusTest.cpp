/*
 * Covers how menus, windows and a confirmation dialog raise their events and hand the input focus
 * to one another. Menu builds a menu whose show takes time, so the tests step frames and look at
 * the state before, during and after the animation. The focus is kept by InputManager, outside the
 * menus, and is read by name through Focus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "support/UiTest.h"
#include "ui/ConfirmationMenu.h"
#include "ui/InputHelper.h"
#include "ui/InputManager.h"
#include "ui/UIFillAnimation.h"
#include "ui/WindowMenu.h"

using engine::SceneObject;

namespace {

// Counts the calls of UpdateActions, which shows in how many frames the menu was acting.
struct CountingMenu : MenuBase {
    int actions = 0;
    void UpdateActions() override { ++actions; }
};

class MenusTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root->AddComponent<InputManager>();
    }
    // A menu whose animator fills an image over 0.1 s, built as a template would.
    template <class T>
    T* Menu(const std::string& id) {
        engine::Engine::BeginBuild();
        engine::Image* image = AddImage(*root, id, {0, 0}, {400, 400});
        auto* fill = image->Owner().AddComponent<UIFillAnimation>();
        fill->info.img = image;
        // At 60 frames a second this is about 6 frames, so Frames(2) lands in the middle of a show
        // and Frames(10) after its end.
        fill->info.duration = 0.1f;
        auto* menu = image->Owner().AddComponent<T>();
        menu->menuName = menu->menuId = id;
        menu->animator = image->Owner().AddComponent<UIAnimator>();
        menu->animator->animations.emplace_back(fill);
        menu->onShow.AddPersistentListener([this, id] { log.push_back(id + " show"); });
        menu->onHide.AddPersistentListener([this, id] { log.push_back(id + " hide"); });
        engine::Engine::EndBuild();
        return menu;
    }
    // Having no focus at all is reported as "none", so it can be compared like a group name.
    static std::string Focus() { return InputManager::CurrentFocus().value_or("none"); }
    std::vector<std::string> log;
};

TEST_F(MenusTest, AMenuRaisesItsEventsTakesTheFocusAndActsOnlyWhileFocused) {
    auto* menu = Menu<CountingMenu>("menu");
    EXPECT_EQ(Focus(), "none");
    menu->Hide();
    EXPECT_EQ(log, (std::vector<std::string>{"menu hide"})) << "hiding a hidden menu still raises onHide";
    Frames(3);
    EXPECT_EQ(menu->actions, 0);
    menu->Show();
    EXPECT_EQ(Focus(), InputHelper::MenuFocus());
    // One action per frame is expected, so three frames give exactly three.
    Frames(3);
    EXPECT_EQ(menu->actions, 3);
    InputManager::Select(InputHelper::GameFocus());
    Frames(3);
    EXPECT_EQ(menu->actions, 3) << "another group has the focus";
    // The menu lost the focus but was never hidden. With the flag set, showing it again adds no
    // second "menu show" to the log.
    menu->dontTriggerEventsOnSameState = true;
    menu->Show();
    EXPECT_EQ(log, (std::vector<std::string>{"menu hide", "menu show"}));
}

TEST_F(MenusTest, TheDefaultElementIsSelectedOnceTheShowHasFinished) {
    auto* menu = Menu<MenuBase>("menu");
    auto* button = AddImage(*root, "default", {500, 0}, {600, 100})->Owner().AddComponent<engine::Button>();
    menu->defaultUIElement = button;
    menu->Show();
    Frames(2);
    EXPECT_EQ(eventSystem->CurrentSelectedObject(), nullptr);
    Frames(10);
    EXPECT_EQ(eventSystem->CurrentSelectedObject(), &button->Owner());
}

TEST_F(MenusTest, AWindowGivesTheFocusBackOneFrameAfterItHides) {
    // The plain menu goes first so that the window has a focus to remember and give back.
    Menu<MenuBase>("menu")->Show();
    auto* window = Menu<WindowMenu>("window");
    window->Show();
    EXPECT_EQ(Focus(), "window");
    EXPECT_EQ(window->previousFocus, InputHelper::MenuFocus());
    Frames(10);

    // The injected key is handled in the next frame. That frame hides the window, and the focus
    // follows one frame later, which is why the two are checked separately.
    engine::InputEvent escape;
    escape.type = engine::InputEvent::Type::KeyDown;
    escape.key = engine::Key::Escape;
    engine::Input::Inject(escape);
    Frames(1);
    EXPECT_FALSE(window->IsShowing()) << "Escape hides the focused window";
    EXPECT_EQ(Focus(), "window");
    Frames(1);
    EXPECT_EQ(Focus(), "menu");

    // Shown again before the restore ran: it remembers "window", and the restore selects that.
    window->Show();
    Frames(10);
    // Hide leaves the restore for the next frame and the focus still on "window". Show then reads
    // that as the previous focus, so the pending restore selects "window" and the reopened window
    // keeps its input.
    window->Hide();
    window->Show();
    Frames(2);
    EXPECT_EQ(Focus(), "window");
    EXPECT_EQ(window->previousFocus, "window");
}

// A window closed and switched off in one frame (a screen that closes its dialog as it goes) must still
// hand the focus back, or every menu ignores input from then on.
TEST_F(MenusTest, AWindowHiddenAndSwitchedOffInOneFrameStillGivesTheFocusBack) {
    struct Case {
        const char* name;
        // The lambdas capture nothing, so they convert to a plain function pointer; each one is a
        // different order of closing.
        void (*close)(WindowMenu&);
    };
    const Case cases[] = {
        {"hidden, then switched off",
         [](WindowMenu& w) {
             w.Hide();
             w.Owner().SetActive(false);
         }},
        {"switched off, then hidden",
         [](WindowMenu& w) {
             w.Owner().SetActive(false);
             w.Hide();
         }},
        {"hidden, then removed",
         [](WindowMenu& w) {
             w.Hide();
             engine::Engine::Destroy(w.Owner());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every pass starts from the menu focus, since the window can only give back what was
        // selected when it was shown.
        InputManager::Select(InputHelper::MenuFocus());
        auto* window = Menu<WindowMenu>(c.name);
        window->Show();
        Frames(10);
        // The focus name is "window" although the menu id is the case name, so a window's focus
        // does not come from its id.
        ASSERT_EQ(Focus(), "window");
        c.close(*window);
        Frames(2);
        EXPECT_EQ(Focus(), "menu");
    }
}

TEST_F(MenusTest, ConfirmationListenersFromCodeAreReplacedOrAddedAndTheDesignersStay) {
    auto* dialog = Menu<ConfirmationMenu>("dialog");
    dialog->m_acceptButton =
        AddImage(*root, "accept", {0, 0}, {100, 100})->Owner().AddComponent<engine::Button>();
    dialog->m_cancelButton =
        AddImage(*root, "cancel", {200, 0}, {300, 100})->Owner().AddComponent<engine::Button>();
    dialog->OnCreated();  // wires the buttons set after the build
    int designer = 0, first = 0, second = 0, cancelled = 0;
    dialog->m_onAccept.AddPersistentListener([&] { ++designer; });
    // Passing true drops the listeners set from code before, so the second call replaces the
    // first. The designer's persistent listener is untouched: one click gives 1, 0 and 1.
    dialog->SetConfirmationEvent([&] { ++first; }, true);
    dialog->SetConfirmationEvent([&] { ++second; }, true);
    Click(Centre(dialog->m_acceptButton->Owner()));
    EXPECT_EQ((std::vector<int>{designer, first, second}), (std::vector<int>{1, 0, 1}));
    // Passing false adds to the listeners. Accept now runs the designer's, the second and the new
    // one, which takes the counts from 1, 0, 1 to 2, 1, 2.
    dialog->SetConfirmationEvent([&] { ++first; }, false);
    dialog->Accept();
    EXPECT_EQ((std::vector<int>{designer, first, second}), (std::vector<int>{2, 1, 2}));
    dialog->SetCancelEvent([&] { ++cancelled; }, true);
    Click(Centre(dialog->m_cancelButton->Owner()));
    EXPECT_EQ(cancelled, 1);
}

}  // namespace
