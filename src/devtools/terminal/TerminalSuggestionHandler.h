#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devtools/terminal/TerminalData.h"
#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"
#include "ui/UIAnimator.h"
#include "ui/widgets/SyncedText.h"

namespace Utilities::Terminal {

class CommandBase;
class TerminalBase;
class TerminalSaver;

// The console's suggestion list: the commands that complete the typed text, most used first, the
// highlighted one offered as the autocomplete. Open while it has suggestions.
class TerminalSuggestionHandler {
public:
    using Leaderboard = std::map<std::string, CommandLeaderboardData>;

    struct SortCommand {
        std::shared_ptr<CommandBase> command;
        int32_t uses = 0;
    };
    // Most used first; never says two are equal, so a stable sort keeps equal counts in their order.
    struct CommandComparer {
        int Compare(const SortCommand& x, const SortCommand& y) const {
            return y.uses != x.uses ? (y.uses > x.uses ? 1 : -1) : 1;
        }
    };

    engine::Ref<SyncedText> suggestionsText;
    engine::Ref<UIAnimator> suggestionsAnim;
    engine::Ref<engine::Label> leaderboardText;
    engine::Color suggestionHighlightColor = engine::Color::White();
    engine::Event<> OnSuggestionsChange;

    void Setup(TerminalBase& terminal, std::shared_ptr<TerminalSaver> saver);
    bool IsOpen() const { return suggestionsAnim && suggestionsAnim->Showing(); }
    std::shared_ptr<CommandBase> CurrentSuggestion() const { return currentAutocompleteCommand_; }
    const std::vector<std::shared_ptr<CommandBase>>& Suggestions() const { return suggestions_; }
    int32_t CurrentIndex() const { return currentSuggestionIndex_; }
    const std::optional<Leaderboard>& LeaderboardCounts() const { return leaderboard_; }

    // Rebuilds the list when the text changed and offers the highlighted suggestion.
    virtual std::shared_ptr<CommandBase> FindCommandToAutocomplete(const std::string& text);
    virtual ~TerminalSuggestionHandler() = default;
    void Up();    // a less used suggestion
    void Down();  // a more used one
    void CloseSuggestions();
    void Autocomplete(const std::shared_ptr<CommandBase>& command);
    void UI_Update();
    void UI_Leaderboard(const Leaderboard& leaderboard);

private:
    void Move(int32_t next);

    engine::Ref<TerminalBase> terminal_;
    std::shared_ptr<TerminalSaver> saver_;
    std::vector<std::shared_ptr<CommandBase>> suggestions_;
    int32_t currentSuggestionIndex_ = 0;
    std::string lastSuggestionText_;
    std::shared_ptr<CommandBase> currentAutocompleteCommand_;
    CommandComparer comparer_;
    std::optional<Leaderboard> leaderboard_;
};

}  // namespace Utilities::Terminal
