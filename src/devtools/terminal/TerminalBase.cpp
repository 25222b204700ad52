/*
 * Connects the console's keys and input field to the history, the suggestions and the commands.
 * OnCreated builds the controller and saver, and OnFirstTick then subscribes to them and hands the
 * saver to both handlers. One current completion, set through SetAutocomplete, is shared by the
 * label, the Tab key and HandleSubmit. A submitted line goes to the first matching command, and
 * the callback given to that command empties the input and records the line.
 */
#include "devtools/terminal/TerminalBase.h"

#include "app/RoutineExtensions.h"
#include "devtools/terminal/ClearCommand.h"
#include "devtools/terminal/EchoCommand.h"
#include "devtools/terminal/TerminalSaver.h"
#include "devtools/terminal/TerminalText.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "ui/InputManager.h"

namespace Utilities::Terminal {

const AutocompleteCommand TerminalBase::EmptyAutocomplate{};

TerminalBase::TerminalBase() = default;
TerminalBase::~TerminalBase() = default;

void TerminalBase::OnCreated() {
    // Outside a development build the controller and saver stay null, which is why the later hooks
    // test them.
    if (!engine::Application::IsDevelopmentBuild()) {
        engine::Engine::Destroy(Owner());
        return;
    }
    MenuBase::OnCreated();
    controller = std::make_unique<TerminalInput>();
    saver = std::make_shared<TerminalSaver>();
    SetupCommands();
}

void TerminalBase::OnActivated() {
    if (controller) controller->Enable();
}

void TerminalBase::OnDeactivated() {
    if (controller) controller->Disable();
}

void TerminalBase::OnFirstTick() {
    if (!controller || !saver) return;
    if (animator) {
        animator->OnStartAnimation.Subscribe(*this, [](bool show) {
            if (show) return;
            if (engine::EventSystem* events = engine::EventSystem::Current())
                events->SetSelectedObject(nullptr);
        });
        animator->OnAnimationFinish.Subscribe(*this, [this](bool shown) {
            // Runs after showing and after hiding, so text that reached the field during the
            // animation does not stay in it.
            SetInputText("", true);
            if (shown) FocusInput();
        });
    }
    TerminalInput::TerminalActions& keys = controller->Terminal();
    keys.Open()->performed.Subscribe(*this, [this](const engine::InputActionContext&) {
        if (IsShowing()) {
            Hide();
        } else {
            Show();
        }
    });
    // The other keys belong to the console only while it shows.
    auto whileShown = [this](void (TerminalBase::*handler)()) {
        // Captures the handler by value, because the subscribed callback outlives this function.
        return [this, handler](const engine::InputActionContext&) {
            if (IsShowing()) (this->*handler)();
        };
    };
    keys.Close()->performed.Subscribe(*this, whileShown(&TerminalBase::Input_Close));
    keys.Up()->performed.Subscribe(*this, whileShown(&TerminalBase::Input_HandleUp));
    keys.Down()->performed.Subscribe(*this, whileShown(&TerminalBase::Input_HandleDown));
    keys.Right()->performed.Subscribe(*this, whileShown(&TerminalBase::Input_HandleAutoComplete));
    OnAutocompleteChange.Subscribe(*this, [this] { UI_UpdateAutocompleteText(); });
    history.Setup(*this, saver);
    suggestions.Setup(*this, saver);
    // Selecting a line empties the input without notifying, since a change that reached
    // OnTextChange would clear the selection just made. Index -1 leaves the text alone: typing
    // itself causes it, and the typed character would be lost.
    history.OnSelectedCommandChanged.Subscribe(*this, [this](int32_t index, const ExecutedCommandData&) {
        if (index != -1) SetInputText("", false);
    });
    saver->OnClearHistory.Subscribe(*this, [this] { history.Clear(); });
}

void TerminalBase::SetupCommands() {
    // Order matters, because HandleSubmit stops at the first match: a keyword that begins another
    // one must be registered after the longer one.
    Commands.push_back(std::make_shared<EchoCommand>());
    Commands.push_back(std::make_shared<ClearCommand>(*this));
}

void TerminalBase::HandleTextChange(const std::string& text) {
    OnTextChange.Invoke(text);
}

void TerminalBase::HandleSubmit(std::string text) {
    // An empty line with a history selection runs the selected line, whose text the history
    // handler has put into the current completion.
    if (text.empty() && history.CurrentSelection()) {
        text = currentAutocompleteCommand_.text;
        SetInputText(text, false);
    }
    if (text.empty()) return;
    // With the list open and a suggestion chosen, the completion replaces what was typed.
    if (suggestions.IsOpen() && suggestions.CurrentSuggestion()) {
        text = currentAutocompleteCommand_.text;
        SetInputText(text, false);
    }
    // The keyword must stand at the very start to match, and doubled blanks would turn into empty
    // arguments.
    text = TerminalText::CollapseWhitespace(TerminalText::Trim(text));
    OnSubmit.Invoke(text);
    for (const std::shared_ptr<CommandBase>& command : Commands) {
        if (!command->CheckMatch(text)) continue;
        // The command may finish later, when the console is already gone, so the callback holds a
        // Ref it can test, and its own copies of the command pointer and the text.
        engine::Ref<TerminalBase> self(this);
        command->Execute(text, [self, command, text] {
            TerminalBase* terminal = self.Get();
            if (!terminal) return;
            terminal->OnExecute.Invoke(*command, text);
            // Comes before AddCommand: the notified change drops the history selection, whose
            // index would point at another line once a new one is put in front.
            terminal->SetInputText("", true);
            terminal->FocusInput();
            if (terminal->saver) terminal->saver->AddCommand(text, *command, {}, {});
        });
        return;
    }
    // No keyword matched: the line is dropped and not recorded.
    SetInputText("", true);
    FocusInput();
}

// No value stands for "no completion" and is stored as the empty one. The event fires even when
// nothing changed.
void TerminalBase::SetAutocomplete(std::optional<AutocompleteCommand> autocomplete) {
    currentAutocompleteCommand_ = autocomplete ? std::move(*autocomplete) : EmptyAutocomplate;
    OnAutocompleteChange.Invoke();
}

void TerminalBase::ClearHistory(std::function<void()> onDone, std::function<void()> onError) {
    if (saver) saver->ClearHistory(std::move(onDone), std::move(onError));
}

bool TerminalBase::HasText() const {
    return inputField && !inputField->Text().empty();
}

void TerminalBase::UI_UpdateAutocompleteText() {
    const std::string& text = currentAutocompleteCommand_.text;
    if (engine::Label* label = autocompleteText.Get()) label->text = text;
    if (engine::InputField* field = inputField.Get()) field->SetPlaceholderHidden(!text.empty());
}

void TerminalBase::Input_Close() {
    // Each press undoes one layer: first the suggestion list, then the history selection, then the
    // console itself.
    if (suggestions.IsOpen()) {
        suggestions.CloseSuggestions();
        FocusInput();
    } else if (history.CurrentSelection()) {
        history.ClearSelection();
        FocusInput();
    } else {
        Hide();
        return;
    }
    MoveCaretToEndNextFrame();
}

void TerminalBase::Input_HandleUp() {
    // The history handler uses the same test before it sets a completion, so the arrows and the
    // completion follow the same list.
    if (HasText() && suggestions.IsOpen()) {
        suggestions.Up();
    } else {
        history.Up();
    }
    MoveCaretToEndNextFrame();
}

void TerminalBase::Input_HandleDown() {
    if (HasText() && suggestions.IsOpen()) {
        suggestions.Down();
    } else {
        history.Down();
    }
    MoveCaretToEndNextFrame();
}

void TerminalBase::Input_HandleAutoComplete() {
    // A copy, because the notified text change below can replace the current completion while it
    // is still in use.
    const AutocompleteCommand current = currentAutocompleteCommand_;
    if (current.text.empty()) return;
    const std::string typed = inputField ? inputField->Text() : std::string();
    if (current.useBaseCommand && current.command) {
        const std::string keyword = current.command->Command();
        // With "echo Hola Mundo" suggested, "ec" is shorter than the keyword and becomes "echo ";
        // the next presses give "echo Hola " and "echo Hola Mundo ".
        if (typed.size() < keyword.size()) {
            SetInputText(keyword + " ", true);
        } else {
            // One more word of the example per Tab.
            const auto pieces = TerminalText::Split(TerminalText::RemoveAll(current.text, typed), ' ');
            SetInputText(typed + pieces.front() + " ", true);
        }
    } else {
        SetInputText(current.text + " ", true);
    }
    MoveCaretToEndNextFrame();
}

void TerminalBase::Show() {
    // Recorded only on the change from hidden to shown; a repeated Show would otherwise store the
    // console's own focus. The outer optional says whether a focus was recorded, the inner one
    // what it was.
    if (!IsShowing()) focusBeforeShow_ = InputManager::CurrentFocus();
    MenuBase::Show();
}

void TerminalBase::Hide() {
    // Read before the base class hides the menu, as the answer changes with it.
    const bool wasShowing = IsShowing();
    MenuBase::Hide();
    if (wasShowing && focusBeforeShow_) InputManager::Select(*focusBeforeShow_);
    focusBeforeShow_.reset();
}

void TerminalBase::SetInputText(const std::string& text, bool notify) {
    engine::InputField* field = inputField.Get();
    if (!field) return;
    if (notify) {
        field->SetText(text);
    } else {
        field->SetTextWithoutNotify(text);
    }
}

void TerminalBase::FocusInput() {
    if (engine::InputField* field = inputField.Get(); field && IsShowing()) field->Activate();
}

void TerminalBase::MoveCaretToEndNextFrame() {
    engine::Ref<engine::InputField> field = inputField;
    // Put off by a frame so that the caret is placed after the current key press and text change
    // are dealt with. The end is measured then, not now, and the field may be gone by that time.
    RoutineExtensions::ExecuteNextFrame(*this, [field] {
        if (engine::InputField* f = field.Get()) {
            const int end = static_cast<int>(f->Text().size());
            f->SetSelection(end, end);
        }
    });
}

}  // namespace Utilities::Terminal
