#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devtools/terminal/AutocompleteCommand.h"
#include "devtools/terminal/TerminalHistoryHandlerBase.h"
#include "devtools/terminal/TerminalInput.h"
#include "devtools/terminal/TerminalSuggestionHandler.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/widgets/InputField.h"
#include "ui/MenuBase.h"

namespace Utilities::Terminal {

class CommandBase;
class TerminalSaver;

// The developer console: a menu with a command line, the autocomplete behind it, the history and the
// suggestion list. Back-quote or F1 toggles it; Enter runs the first registered command whose keyword
// begins the line. A Release build removes the console's object as soon as it is created.
class TerminalBase : public MenuBase {
public:
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Label> autocompleteText;
    TerminalHistoryHandlerBase history;
    TerminalSuggestionHandler suggestions;
    std::shared_ptr<TerminalSaver> saver;
    engine::Event<> OnAutocompleteChange;
    engine::Event<const std::string&> OnTextChange;
    engine::Event<const std::string&> OnSubmit;
    engine::Event<CommandBase&, const std::string&> OnExecute;
    std::unique_ptr<TerminalInput> controller;
    std::vector<std::shared_ptr<CommandBase>> Commands;

    static const AutocompleteCommand EmptyAutocomplate;

    TerminalBase();
    ~TerminalBase() override;

    virtual void SetupCommands();
    virtual void HandleTextChange(const std::string& text);
    void HandleSubmit(std::string text);
    void SetAutocomplete(std::optional<AutocompleteCommand> autocomplete);
    const AutocompleteCommand& CurrentAutocomplete() const { return currentAutocompleteCommand_; }
    void ClearHistory(std::function<void()> onDone, std::function<void()> onError);
    bool HasText() const;
    TerminalHistoryHandlerBase& History() { return history; }
    TerminalSuggestionHandler& Suggestions() { return suggestions; }
    void UI_UpdateAutocompleteText();

    void Input_Close();
    void Input_HandleUp();
    void Input_HandleDown();
    void Input_HandleAutoComplete();

    // A shown console takes the input focus; hiding it gives the focus back to whoever had it.
    void Show() override;
    void Hide() override;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFirstTick() override;

private:
    void SetInputText(const std::string& text, bool notify);
    void FocusInput();
    void MoveCaretToEndNextFrame();

    AutocompleteCommand currentAutocompleteCommand_;
    std::optional<std::optional<std::string>> focusBeforeShow_;
};

}  // namespace Utilities::Terminal
