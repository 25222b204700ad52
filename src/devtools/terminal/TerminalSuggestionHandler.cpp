/*
 * Maintains the list of commands that fit the typed text and offers the highlighted one to the
 * console. A text change filters the console's commands, sorts them by use count and raises
 * OnSuggestionsChange, which redraws the list through UI_Update. Up and Down move the highlight
 * within that list and renew the offer. The use counts are a local copy, refreshed by the saver's
 * change event. Setup must run first, since it supplies the console and makes the subscriptions.
 */
#include "devtools/terminal/TerminalSuggestionHandler.h"

#include <algorithm>

#include <fmt/format.h>

#include "devtools/terminal/CommandBase.h"
#include "devtools/terminal/TerminalBase.h"
#include "devtools/terminal/TerminalSaver.h"
#include "devtools/terminal/TerminalText.h"

namespace Utilities::Terminal {

void TerminalSuggestionHandler::Setup(TerminalBase& terminal, std::shared_ptr<TerminalSaver> saver) {
    terminal_ = &terminal;
    saver_ = std::move(saver);
    OnSuggestionsChange.Subscribe(terminal, [this] { UI_Update(); });
    saver_->OnLeaderboardChange.Subscribe(terminal, [this](const Leaderboard& map) { leaderboard_ = map; });
    if (engine::Label* label = leaderboardText.Get()) label->text.clear();
    terminal.OnTextChange.Subscribe(terminal,
                                    [this](const std::string& text) { FindCommandToAutocomplete(text); });
    // Asked for explicitly because the saver may have loaded its counts before the subscription
    // above, and then no event would bring them. Until counts arrive, each command ranks as used 0
    // times.
    saver_->GetLeaderboard([this](const Leaderboard& map) { leaderboard_ = map; }, {});
}

std::shared_ptr<CommandBase> TerminalSuggestionHandler::FindCommandToAutocomplete(const std::string& text) {
    TerminalBase* terminal = terminal_.Get();
    // The same text again keeps the list and the highlighted position and just renews the offer at
    // the end.
    if (text != lastSuggestionText_) {
        currentSuggestionIndex_ = 0;
        suggestions_.clear();
        lastSuggestionText_ = text;
        std::vector<SortCommand> found;
        if (terminal) {
            for (const std::shared_ptr<CommandBase>& command : terminal->Commands) {
                if (!command->CanAutocomplete(text)) continue;
                int32_t uses = 0;
                if (leaderboard_) {
                    if (auto it = leaderboard_->find(command->Command()); it != leaderboard_->end())
                        uses = it->second.timesUsed;
                }
                found.push_back({command, uses});
            }
        }
        // Counts 2, 5, 5, 0 come out as 5, 5, 2, 0, and the two fives keep the order they have in
        // the console's command list.
        std::stable_sort(found.begin(), found.end(), [this](const SortCommand& x, const SortCommand& y) {
            return comparer_.Compare(x, y) < 0;
        });
        for (SortCommand& each : found)
            suggestions_.push_back(std::move(each.command));
        OnSuggestionsChange.Invoke();
    }
    // An empty line offers nothing, even if some command accepts an empty text in the filter
    // above.
    if (text.empty()) {
        suggestions_.clear();
        OnSuggestionsChange.Invoke();
    }
    // False for an empty list, where index 0 is already out of range; the null command then
    // withdraws the offer.
    const bool inside =
        currentSuggestionIndex_ >= 0 && currentSuggestionIndex_ < static_cast<int32_t>(suggestions_.size());
    currentAutocompleteCommand_ =
        inside ? suggestions_[static_cast<size_t>(currentSuggestionIndex_)] : nullptr;
    Autocomplete(currentAutocompleteCommand_);
    return currentAutocompleteCommand_;
}

void TerminalSuggestionHandler::Up() {
    // A higher index is a less used command, and UI_Update draws higher indexes further up, so the
    // highlight moves up on screen.
    Move(currentSuggestionIndex_ + 1);
}

void TerminalSuggestionHandler::Down() {
    Move(currentSuggestionIndex_ - 1);
}

void TerminalSuggestionHandler::Move(int32_t next) {
    // The highlight stops at both ends and does not wrap: with 3 suggestions, Up at index 2
    // changes nothing.
    if (!IsOpen() || next < 0 || next >= static_cast<int32_t>(suggestions_.size())) return;
    currentSuggestionIndex_ = next;
    currentAutocompleteCommand_ = suggestions_[static_cast<size_t>(next)];
    // Raised after the index is updated, because the redraw reads it to place the highlight.
    OnSuggestionsChange.Invoke();
    Autocomplete(currentAutocompleteCommand_);
}

void TerminalSuggestionHandler::CloseSuggestions() {
    suggestions_.clear();
    currentSuggestionIndex_ = 0;
    // Hidden directly, since no OnSuggestionsChange is raised here to do it through UI_Update.
    if (UIAnimator* anim = suggestionsAnim.Get()) anim->Hide();
    currentAutocompleteCommand_ = nullptr;
    Autocomplete(nullptr);
}

void TerminalSuggestionHandler::Autocomplete(const std::shared_ptr<CommandBase>& command) {
    TerminalBase* terminal = terminal_.Get();
    if (!terminal) return;
    if (command) {
        terminal->SetAutocomplete(AutocompleteCommand{command, command->ExampleCommand(), true});
    } else {
        // An empty optional withdraws whatever was offered before.
        terminal->SetAutocomplete(std::nullopt);
    }
}

void TerminalSuggestionHandler::UI_Update() {
    std::string text;
    if (!suggestions_.empty()) {
        const std::string highlight = TerminalText::HexRGBA(suggestionHighlightColor);
        // Drawn from last to first, so the most used command, index 0, ends up on the bottom line.
        for (int32_t i = static_cast<int32_t>(suggestions_.size()) - 1; i >= 0; --i) {
            const std::string explanation = suggestions_[static_cast<size_t>(i)]->CommandExplanation();
            if (i == currentSuggestionIndex_) {
                text += fmt::format("<color=#{}>{}</color>\n", highlight, explanation);
            } else {
                text += explanation + "\n";
            }
        }
    }
    if (UIAnimator* anim = suggestionsAnim.Get()) {
        if (suggestions_.empty()) {
            anim->Hide();
        } else {
            anim->Show();
        }
    }
    if (SyncedText* shown = suggestionsText.Get()) shown->SetText(text);
}

void TerminalSuggestionHandler::UI_Leaderboard(const Leaderboard& leaderboard) {
    std::string text;
    // The map is ordered by keyword, so the lines come out alphabetically and not by use count.
    for (const auto& [keyword, entry] : leaderboard)
        text += fmt::format("\n {} {}", keyword, entry.timesUsed);
    if (engine::Label* label = leaderboardText.Get()) label->text = text;
}

}  // namespace Utilities::Terminal
