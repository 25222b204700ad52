/*
 * Builds a whole UI screen in code and registers it as a template, together with a scene that
 * holds a camera and that template. BuildDemo adds the root components first, then the panels from
 * back to front, and last the main menu's buttons, whose handlers need references to the menus
 * built before them. Handlers report a press by writing UiDemoStatus::last, and the status line
 * turns that into text on its next tick. The pages open and close through MenuNavigation, which
 * works from the graph and the menu list set at the end, while the info window and the dialog are
 * shown and hidden directly.
 */
#include "devtools/UiDemo.h"

#include <memory>
#include <string>

#include "content/ui/MenuLook.h"
#include "content/ui/UiBuilder.h"
#include "devtools/UiDemoLook.h"
#include "devtools/UiDemoToolkit.h"
#include "devtools/UiDemoVideo.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/ConfirmationMenu.h"
#include "ui/InputManager.h"
#include "ui/MenuNavigation.h"
#include "ui/UIAlphaAnimation.h"
#include "ui/UIAnimator.h"
#include "ui/UIPositionAnimation.h"
#include "ui/UIZoomAnimation.h"
#include "ui/WindowMenu.h"

namespace devtools {

namespace {
using engine::Color;
using namespace content::uikit;

using namespace devtools::demo;

// The line at the bottom: the focus group and the last thing pressed.
class UiDemoStatus : public engine::Component {
public:
    // BuildDemo fills label and firstMenu near its end, long after this component was added, so
    // both methods test them before use.
    engine::Ref<engine::Label> label;
    engine::Ref<MenuBase> firstMenu;
    // Written by the button handlers of every page; "ready" stays until the first press.
    std::string last = "ready";

    // Showing the first menu waits for the first tick because firstMenu is not yet set when the
    // component is added.
    void OnFirstTick() override {
        if (firstMenu) firstMenu->Show();
    }
    void Tick() override {
        if (!label) return;
        const auto& focus = InputManager::CurrentFocus();
        // The whole text is rebuilt on each tick, so a handler only has to change last and never
        // touches the label.
        label->text = "focus: <b>" + (focus ? *focus : std::string("none")) + "</b>   last: <color=#e0a030>" +
                      last + "</color>";
    }
};

// An animator fading a canvas group, shown or hidden at first.
UIAnimator* AddAnimator(engine::SceneObject& o, bool shown) {
    return content::menus::AddShowHide(o, shown);
}

using content::menus::AddMenu;

// Adds a zoom to an animator that already fades, so both play together. The value of from is the
// small end of the scale on x and y: 0.85 lets the options panel grow from 85 percent. The
// animation lives on the animator's object, but rt may belong to a child, as with the info window,
// where only the frame zooms.
void AddZoom(UIAnimator& animator, engine::RectTransform& rt, float from) {
    auto* zoom = animator.Owner().AddComponent<UIZoomAnimation>();
    zoom->info.rt = &rt;
    zoom->info.min = {from, from, 1};
    zoom->info.duration = 0.25f;
    animator.animations.emplace_back(zoom);
}

// Node 0 is the main menu and the other three hang from it. The second string of a node is the id
// its menu was given in AddMenu, and the closing list holds the numbers of linked nodes: main
// links to 1, 2 and 3, and each of them links back to 0. A new page needs a node here, links both
// ways and an entry in allMenus.
std::shared_ptr<MenuNavigationInfo> DemoGraph() {
    auto graph = std::make_shared<MenuNavigationInfo>();
    graph->Graph = {{0, "n-main", "main", "", false, {1, 2, 3}},
                    {1, "n-options", "options", "main", true, {0}},
                    {2, "n-toolkit", "toolkit", "main", true, {0}},
                    {3, "n-video", "video", "main", true, {0}}};
    return graph;
}

void BuildDemo(engine::SceneObject& root) {
    auto* canvas = root.AddComponent<engine::Canvas>();
    // Offsets and sizes below are in units of this 1920 by 1080 reference, not in window pixels.
    canvas->referenceResolution = {1920, 1080};
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::EventSystem>();
    root.AddComponent<InputManager>();
    auto* status = root.AddComponent<UiDemoStatus>();
    // The backdrop fills the canvas, so it is taken out of pointer hits.
    Panel(root, "Background", Place::Fill(), Color::FromHex("#141c25"))->raycastTarget = false;

    // Main menu: slides in from the left while fading.
    engine::Image* mainPanel =
        Panel(root, "Main Menu", {{0, 0.5f}, {0, 0.5f}, {380, 20}, {600, 760}}, kPanel);
    engine::SceneObject& main = mainPanel->Owner();
    // This animator begins shown; those of the options, the window and the dialog begin hidden.
    UIAnimator* mainAnimator = AddAnimator(main, true);
    auto* slide = main.AddComponent<UIPositionAnimation>();
    slide->info.rectTransform = main.GetComponent<engine::RectTransform>();
    // The panel travels 80 units to the right, from x 300 to 380. The final position repeats the
    // offset the panel was placed with, so the two must be changed together.
    slide->info.startPosition = {300, 20};
    slide->info.finalPosition = {380, 20};
    mainAnimator->animations.emplace_back(slide);
    auto* mainMenu = AddMenu<MenuBase>(main, "main", mainAnimator);
    Text(main, "Title", {{0, 1}, {1, 1}, {0, -110}, {-60, 160}},
         "<b>TUSKVALE</b>\n<size=30><color=#9fb4c8>UI demo</color></size>", 64, kText);
    // The column stands on the panel's lower edge and is 600 - 80 = 520 wide. Its five buttons of
    // 84 with four gaps of 18 take 492 of the 510 units of height, so a sixth would not fit.
    engine::RectTransform* buttons =
        Element(main, "Buttons", {{0, 0}, {1, 0}, {0, 50}, {-80, 510}, {0.5f, 0}});
    auto* column = buttons->Owner().AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(18);
    // The column sets the children's width, which is why its buttons are created 0 wide, and
    // leaves their height of 84 alone.
    column->SetChildControl(true, false);
    column->SetChildForceExpand(true, false);

    // Options: needs the main menu open beside it; zooms in.
    engine::Image* optionsPanel =
        Panel(root, "Options Menu", {{1, 0.5f}, {1, 0.5f}, {-560, 20}, {900, 760}}, kPanel);
    engine::SceneObject& options = optionsPanel->Owner();
    UIAnimator* optionsAnimator = AddAnimator(options, false);
    AddZoom(*optionsAnimator, *options.GetComponent<engine::RectTransform>(), 0.85f);
    auto* optionsMenu = AddMenu<MenuBase>(options, "options", optionsAnimator);
    Localize(*Text(options, "Title", {{0, 1}, {1, 1}, {0, -70}, {-60, 80}}, "Options", 52, kText),
             "dev.ui_demo.options");
    engine::Image* bar =
        Panel(options, "Volume Bar", {{0.5f, 1}, {0.5f, 1}, {-60, -190}, {520, 44}}, kAccent);
    bar->type = engine::Image::Type::Filled;
    bar->fillAmount = 0.6f;
    // The back has the bar's exact rectangle but is created after it. Moving it to the front of
    // the sibling list draws it behind the bar instead of over it.
    Panel(options, "Volume Back", {{0.5f, 1}, {0.5f, 1}, {-60, -190}, {520, 44}}, kButton)
        ->Owner()
        .SetAsFirstSibling();
    engine::Image* dial = Panel(options, "Dial", {{0.5f, 1}, {0.5f, 1}, {320, -190}, {120, 120}}, kAccent);
    dial->type = engine::Image::Type::Filled;
    dial->fillMethod = engine::Image::FillMethod::Radial360;
    // Must start equal to the bar: step reads the bar's amount alone and copies the result to
    // both.
    dial->fillAmount = 0.6f;
    engine::Ref<engine::Image> barRef(bar), dialRef(dial);
    // Both volume buttons hold a copy of this. From 0.6, a step of -0.1 gives 0.5 and the status
    // "volume 50%"; at either end the clamp keeps the amount within 0 to 1.
    auto step = [barRef, dialRef, status = engine::Ref<UiDemoStatus>(status)](float by) {
        if (!barRef || !dialRef) return;
        barRef->fillAmount = dialRef->fillAmount = std::clamp(barRef->fillAmount + by, 0.0f, 1.0f);
        // Adding 0.5 before the cast rounds to the nearest percent. Repeated float steps can land
        // just under a whole number, and a plain cast would then show one percent less.
        if (status)
            status->last =
                "volume " + std::to_string(static_cast<int>(barRef->fillAmount * 100 + 0.5f)) + "%";
    };
    engine::RectTransform* row =
        Element(options, "Volume Buttons", {{0.5f, 1}, {0.5f, 1}, {-60, -290}, {520, 80}});
    row->Owner().AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(20);
    TextButton(row->Owner(), "Less", Place::Centre({250, 80}), "-10%", kButton, [step] { step(-0.1f); });
    TextButton(row->Owner(), "More", Place::Centre({250, 80}), "+10%", kButton, [step] { step(0.1f); });
    engine::RectTransform* swatches =
        Element(options, "Swatches", {{0.5f, 0}, {0.5f, 0}, {0, 300}, {520, 200}});
    // Eight swatches in four columns make two rows: 4 * 110 + 3 * 26 = 518 units wide and 2 * 80 +
    // 26 = 186 high, just inside the 520 by 200 area.
    auto* grid = swatches->Owner().AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({110, 80});
    grid->SetSpacing({26, 26});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(4);
    for (const char* hex :
         {"#e0a030", "#d0504a", "#5ab06a", "#4a8ad0", "#a070d0", "#e8eef4", "#60c8c0", "#f07ab0"}) {
        const Color c = Color::FromHex(hex);
        // Capturing hex as a bare pointer is sound because it points to a string literal, which
        // outlives the button.
        TextButton(swatches->Owner(), std::string("Swatch ") + hex, Place::Centre({110, 80}), "", c,
                   [barRef, dialRef, c, hex, status = engine::Ref<UiDemoStatus>(status)] {
                       if (barRef) barRef->color = c;
                       if (dialRef) dialRef->color = c;
                       if (status) status->last = std::string("colour ") + hex;
                   });
    }

    // The toolkit page: forms, toasts, a tooltip, palettes and slots.
    MenuBase* toolkitMenu =
        BuildToolkitMenu(root, [statusRef = engine::Ref<UiDemoStatus>(status)](const std::string& what) {
            if (statusRef) statusRef->last = what;
        });

    // The videos page: a playback takes its own focus group and silences the game's audio.
    MenuBase* videoMenu =
        BuildVideoMenu(root, [statusRef = engine::Ref<UiDemoStatus>(status)](const std::string& what) {
            if (statusRef) statusRef->last = what;
        });

    // Info window: its own focus group; Escape or the button closes it.
    engine::Image* blocker = Panel(root, "Info Window", Place::Fill(), Color{0, 0, 0, 0.55f});
    // The full-screen blocker is the window's own object, so the fade covers backdrop and frame
    // together, while the zoom is given the frame alone and the backdrop keeps its size.
    engine::SceneObject& window = blocker->Owner();
    UIAnimator* windowAnimator = AddAnimator(window, false);
    engine::Image* frame = Panel(window, "Frame", Place::Centre({1000, 560}), kPanel);
    AddZoom(*windowAnimator, *frame->Rect(), 0.6f);
    auto* infoWindow = AddMenu<WindowMenu>(window, "info", windowAnimator);
    engine::Label* info =
        Text(frame->Owner(), "Text", {{0, 0}, {1, 1}, {0, 50}, {-100, -200}},
             "This window takes its own <b>focus group</b>. Press <i>Escape</i> or the button to "
             "close it: the focus goes back to the menu one frame later.",
             34, kText);
    info->wrap = true;
    Localize(*info, "dev.ui_demo.info_text");
    engine::Ref<WindowMenu> windowRef(infoWindow);
    TextButton(frame->Owner(), "Close", {{0.5f, 0}, {0.5f, 0}, {0, 80}, {300, 84}}, "Close", kButton,
               [windowRef] {
                   if (windowRef) windowRef->Hide();
               });

    // Confirmation dialog: the caller sets what accept and cancel do.
    engine::Image* dim = Panel(root, "Confirm Dialog", Place::Fill(), Color{0, 0, 0, 0.55f});
    engine::SceneObject& dialog = dim->Owner();
    UIAnimator* dialogAnimator = AddAnimator(dialog, false);
    engine::Image* box = Panel(dialog, "Box", Place::Centre({820, 420}), kPanel);
    AddZoom(*dialogAnimator, *box->Rect(), 0.6f);
    auto* confirm = AddMenu<ConfirmationMenu>(dialog, "confirm", dialogAnimator);
    Localize(*Text(box->Owner(), "Question", {{0, 1}, {1, 1}, {0, -130}, {-80, 160}}, "Start a duel now?", 44,
                   kText),
             "dev.ui_demo.confirm_text");
    // Accept and cancel are created with empty handlers; their effect is set on the dialog each
    // time Duel is pressed.
    confirm->m_acceptButton = TextButton(box->Owner(), "Accept",
                                         {{0.5f, 0}, {0.5f, 0}, {-170, 80}, {300, 84}}, "Duel!", kAccent, {});
    confirm->m_cancelButton = TextButton(box->Owner(), "Cancel", {{0.5f, 0}, {0.5f, 0}, {170, 80}, {300, 84}},
                                         "Not now", kButton, {});

    // The main menu's buttons.
    engine::Ref<MenuBase> optionsRef(optionsMenu);
    engine::Ref<ConfirmationMenu> confirmRef(confirm);
    engine::Ref<UiDemoStatus> statusRef(status);
    auto say = [statusRef](const char* what) {
        if (statusRef) statusRef->last = what;
    };
    TextButton(buttons->Owner(), "Options", Place::Centre({0, 84}), "Options", kButton, [optionsRef, say] {
        say("options");
        // The navigation is looked up at the press, since it is added to the root only after these
        // buttons.
        if (MenuNavigation* nav = MenuNavigation::Instance()) nav->Toggle(optionsRef.Get());
    });
    engine::Ref<MenuBase> toolkitRef(toolkitMenu);
    TextButton(buttons->Owner(), "Toolkit", Place::Centre({0, 84}), "Toolkit", kButton, [toolkitRef, say] {
        say("toolkit");
        if (MenuNavigation* nav = MenuNavigation::Instance()) nav->Toggle(toolkitRef.Get());
    });
    engine::Ref<MenuBase> videoRef(videoMenu);
    TextButton(buttons->Owner(), "Video", Place::Centre({0, 84}), "Video", kButton, [videoRef, say] {
        say("video");
        if (MenuNavigation* nav = MenuNavigation::Instance()) nav->Toggle(videoRef.Get());
    });
    TextButton(buttons->Owner(), "Info", Place::Centre({0, 84}), "Info", kButton, [windowRef, say] {
        say("info");
        // The window is no node of DemoGraph, so it is shown directly instead of through the
        // navigation.
        if (windowRef) windowRef->Show();
    });
    TextButton(buttons->Owner(), "Duel", Place::Centre({0, 84}), "Duel", kAccent, [confirmRef, say] {
        if (!confirmRef) return;
        ConfirmationMenu* c = confirmRef.Get();
        // Both events are set again on each press, before the dialog shows. Their handlers capture
        // the reference, not the raw pointer c, because they run later, and each hides the dialog
        // itself.
        c->SetConfirmationEvent(
            [confirmRef, say] {
                say("duel accepted");
                if (confirmRef) confirmRef->Hide();
            },
            true);
        c->SetCancelEvent(
            [confirmRef, say] {
                say("duel declined");
                if (confirmRef) confirmRef->Hide();
            },
            true);
        say("duel?");
        c->Show();
    });
    // Built here and not with the rest of the options panel because it needs optionsRef and say.
    TextButton(options, "Back", {{0.5f, 0}, {0.5f, 0}, {0, 90}, {300, 84}}, "Back", kButton,
               [optionsRef, say] {
                   say("back");
                   if (optionsRef) optionsRef->ManagePrevious();
               });

    // Created after the window and the dialog, so it is drawn over their dimming panels and the
    // focus group can still be read while they are open.
    status->label = Text(root, "Status", {{0, 0}, {1, 0}, {0, 40}, {-80, 50}}, "", 28, kText,
                         engine::Label::Alignment::MiddleLeft);
    status->firstMenu = mainMenu;

    auto* navigation = root.AddComponent<MenuNavigation>();
    navigation->GraphData = DemoGraph();
    navigation->allMenus = {mainMenu, optionsMenu, toolkitMenu, videoMenu};
    // Has to agree with firstMenu and with the animator that begins shown.
    navigation->currentMenu = mainMenu;
}
}  // namespace

// Nothing is built at registration: opening the scene runs its function, which makes the camera
// and then looks the template up by name. The tag is set so that the camera can be found as the
// main one.
void RegisterUiDemo() {
    engine::Templates::Register(kUiDemoTemplate, BuildDemo);
    engine::SceneManager::Register(kUiDemoScene, [] {
        auto* camera = engine::SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        engine::Templates::Instantiate(kUiDemoTemplate);
    });
}

}  // namespace devtools
