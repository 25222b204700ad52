/*
 * Builds the developer console under a given parent: a panel with a clipped history, a command
 * line, a suggestion list, a frame-rate label and a log panel hanging below. BuildTerminal creates
 * the pieces first, then adds the terminal component and hands it pointers to them. From then on
 * the input field drives it: text changes go to HandleTextChange and submits to HandleSubmit. The
 * log viewer is wired on its own and shares only the console object with the terminal.
 */
#include "content/devtools/DevtoolsContent.h"
#include "content/ui/MenuLook.h"
#include "content/ui/UiBuilder.h"
#include "devtools/terminal/TuskvaleTerminal.h"
#include "devtools/tools/FPSCounter.h"
#include "devtools/tools/LogViewer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/InputFieldCaret.h"
#include "ui/UIAnimator.h"
#include "ui/widgets/SyncedText.h"

namespace content {

namespace {
using engine::Color;
using engine::Label;
using namespace content::uikit;

// Above the game, its menus and the loading overlay.
constexpr int kTerminalOrder = 21000;
const Color kConsole = Color::FromHex("#0a0f14f6");
const Color kLine = Color::FromHex("#16212c");
const Color kSuggestions = Color::FromHex("#1d2c3af4");
const Color kConsoleText = Color::FromHex("#d8e4ee");
const Color kGhost = Color::FromHex("#6f8498");
const Color kHighlight = Color::FromHex("#e0a030");
// The typed text and the ghosted completion need one size, or the completion would not line up
// with the letters already typed.
constexpr float kTextSize = 26;

// A place pinned to the bottom of its parent, `height` tall, `inset` in from the sides.
Place Bottom(float y, float height, float inset = 16) {
    // The position is that of the centre, hence the half height: Bottom(12, 56) puts the centre at
    // 40, so the line covers 12 to 68 above the parent's bottom edge.
    return {{0, 0}, {1, 0}, {0, y + height / 2}, {-2 * inset, height}};
}

// The application's log in a panel under the console, opened by its "Log" button.
void BuildLogViewer(engine::SceneObject& console) {
    engine::Image* panel = Panel(console, "Log", {{0, 0}, {1, 0}, {0, -8}, {0, 360}, {0.5f, 1}}, kConsole);
    UIAnimator* shown = menus::AddShowHide(panel->Owner(), false, nullptr, 1.0f);
    // The newest lines at the bottom; older ones are cut off at the top.
    engine::RectTransform* view = Element(panel->Owner(), "View", Place::Fill(16));
    view->Owner().AddComponent<engine::RectClip>();
    Label* lines =
        Text(view->Owner(), "Lines", Place::Fill(), "", 18, kConsoleText, Label::Alignment::LowerLeft);
    lines->wrap = true;
    // The viewer sits on the console, beside the button that opens the log, and not on the panel
    // it shows and hides.
    auto* viewer = console.AddComponent<LogViewer>();
    viewer->text = lines;
    viewer->anim = shown;
    viewer->showButton =
        TextButton(console, "Show Log", {{1, 1}, {1, 1}, {-290, -24}, {110, 36}}, "Log", kLine, {});
    viewer->closeButton =
        TextButton(panel->Owner(), "Close Log", {{1, 1}, {1, 1}, {-70, -26}, {110, 36}}, "Close", kLine, {});
}
}  // namespace

void BuildTerminal(engine::SceneObject& parent) {
    engine::Image* back =
        Panel(parent, "Terminal", {{0, 1}, {1, 1}, {0, -16}, {-32, 600}, {0.5f, 1}}, kConsole);
    engine::SceneObject& o = back->Owner();
    auto* canvas = o.AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kTerminalOrder;
    UIAnimator* animator = menus::AddShowHide(o, false, nullptr, 1.0f);

    // The height loses 96 and the centre moves up 40, which leaves 88 free at the bottom and 8 at
    // the top. The command line ends at 68, so the history stays 20 clear of it.
    engine::RectTransform* historyView = Element(o, "History View", {{0, 0}, {1, 1}, {0, 40}, {-40, -96}});
    historyView->Owner().AddComponent<engine::RectClip>();
    Label* history = Text(historyView->Owner(), "History", Place::Fill(), "", 20, kConsoleText,
                          Label::Alignment::LowerLeft);

    engine::Image* line = Panel(o, "Command Line", Bottom(12, 56), kLine);
    auto* input = line->Owner().AddComponent<engine::InputField>();
    input->targetGraphic = line;
    // Tab and the arrow keys complete and walk the history here; UI navigation could take the same
    // keys to move the focus off the field.
    input->navigation.mode = engine::Navigation::Mode::None;
    const Place inside{{0, 0}, {1, 1}, {0, 0}, {-32, 0}};
    Label* ghost =
        Text(line->Owner(), "Autocomplete", inside, "", kTextSize, kGhost, Label::Alignment::MiddleLeft);
    // Characters that look like markup must show as they are, since this is a command and not
    // styled text.
    ghost->richText = false;
    input->textComponent =
        Text(line->Owner(), "Text", inside, "", kTextSize, kConsoleText, Label::Alignment::MiddleLeft);
    input->placeholder = Text(line->Owner(), "Placeholder", inside,
                              "Type a command: Tab completes, Up and Down walk the history, Esc closes",
                              kTextSize, kGhost, Label::Alignment::MiddleLeft);
    input->placeholder->italic = true;
    auto* caret = input->textComponent->Owner().AddComponent<engine::InputFieldCaret>();
    caret->color = kHighlight;
    caret->field = input;
    input->caret = caret;

    // The pivot is the bottom edge, so the list starts at 76, 8 above the command line, and
    // reaches up over the history.
    engine::Image* list =
        Panel(o, "Suggestions", {{0, 0}, {0.6f, 0}, {0, 76}, {-32, 300}, {0.5f, 0}}, kSuggestions);
    UIAnimator* listAnimator = menus::AddShowHide(list->Owner(), false, nullptr, 1.0f);
    Label* listText = Text(list->Owner(), "Text", Place::Fill(12), "", kTextSize, kConsoleText,
                           Label::Alignment::LowerLeft);
    auto* synced = list->Owner().AddComponent<SyncedText>();
    synced->texts.emplace_back(listText);

    // The frame rate in the console's corner.
    Label* rate = Text(o, "Frame Rate", {{1, 1}, {1, 1}, {-110, -24}, {200, 36}}, "", 22, kGhost,
                       Label::Alignment::MiddleRight);
    auto* fps = rate->Owner().AddComponent<Utilities::Stats::FPSCounter>();
    fps->label = rate;
    fps->state = {
        {0, Color::FromHex("#e05040")}, {30, Color::FromHex("#e0c040")}, {50, Color::FromHex("#60c060")}};
    BuildLogViewer(o);

    auto* terminal = o.AddComponent<Utilities::Terminal::TuskvaleTerminal>();
    terminal->animator = animator;
    terminal->menuName = terminal->menuId = "terminal";
    terminal->inputField = input;
    terminal->autocompleteText = ghost;
    terminal->history.historyText = history;
    terminal->history.highlightColor = kHighlight;
    terminal->suggestions.suggestionsText = synced;
    terminal->suggestions.suggestionsAnim = listAnimator;
    terminal->suggestions.suggestionHighlightColor = kHighlight;
    // The listeners outlive this function, so they hold a copy of the reference and test it on
    // each event before calling the terminal.
    engine::Ref<Utilities::Terminal::TerminalBase> console(terminal);
    input->onValueChanged.AddPersistentListener([console](const std::string& text) {
        if (console) console->HandleTextChange(text);
    });
    input->onSubmit.AddPersistentListener([console](const std::string& text) {
        if (console) console->HandleSubmit(text);
    });
}

}  // namespace content
