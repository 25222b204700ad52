/*
 * Holds the executed lines newest first, together with a selected index where -1 means none, and
 * draws both into one label. Up, Down and ClearSelection go through Select, which fires
 * OnSelectedCommandChanged; the subscriber made in Setup then redraws the label and offers the
 * line as the terminal's completion. New lines arrive from the saver's event, older ones from its
 * Load. Setup has to run before the rest is of use.
 */
#include "devtools/terminal/TerminalHistoryHandlerBase.h"

#include <algorithm>

#include <fmt/format.h>

#include "devtools/terminal/TerminalBase.h"
#include "devtools/terminal/TerminalSaver.h"
#include "devtools/terminal/TerminalText.h"

namespace Utilities::Terminal {

void TerminalHistoryHandlerBase::Setup(TerminalBase& terminal, std::shared_ptr<TerminalSaver> saver) {
    terminal_ = &terminal;
    saver_ = std::move(saver);
    history_.clear();
    saver_->OnNewHistoryEntry.Subscribe(terminal,
                                        [this](const ExecutedCommandData& e) { AddHistoryEntry(e); });
    OnSelectedCommandChanged.Subscribe(terminal, [this](int32_t index, const ExecutedCommandData& entry) {
        UI_Update();
        Autocomplete(index, entry);
    });
    terminal.OnTextChange.Subscribe(terminal, [this](const std::string&) { ClearSelection(); });
    saver_->Load(
        [this](std::shared_ptr<TerminalData> record) {
            history_.insert(history_.end(), record->history.begin(), record->history.end());
            // The save is oldest first: a, b, c becomes c, b, a, so the cut below drops the oldest
            // lines.
            std::reverse(history_.begin(), history_.end());
            if (history_.size() > static_cast<size_t>(TerminalSaver::MaxHistoryCapacity))
                history_.resize(TerminalSaver::MaxHistoryCapacity);
            UI_Update();
        },
        {});
}

std::optional<ExecutedCommandData> TerminalHistoryHandlerBase::CurrentSelection() const {
    if (currentCommand_ < 0 || currentCommand_ >= static_cast<int32_t>(history_.size())) return std::nullopt;
    return history_[static_cast<size_t>(currentCommand_)];
}

void TerminalHistoryHandlerBase::Up() {
    const int32_t next = currentCommand_ + 1;
    // Stops at the oldest line: with three entries, index 2 stays selected. An empty history
    // selects nothing.
    if (next >= static_cast<int32_t>(history_.size())) return;
    Select(next);
}

void TerminalHistoryHandlerBase::Down() {
    const int32_t next = currentCommand_ - 1;
    // From 0 this moves to -1, which deselects; from -1 it does nothing and fires no event.
    if (next < -1) return;
    Select(next);
}

void TerminalHistoryHandlerBase::ClearSelection() {
    Select(-1);
}

// The index must be -1 or within the list, as it is not checked here. The entry is copied so that
// a subscriber changing the list cannot invalidate it.
void TerminalHistoryHandlerBase::Select(int32_t index) {
    currentCommand_ = index;
    const ExecutedCommandData entry =
        index == -1 ? ExecutedCommandData{} : history_[static_cast<size_t>(index)];
    OnSelectedCommandChanged.Invoke(index, entry);
}

void TerminalHistoryHandlerBase::Autocomplete(int32_t index, const ExecutedCommandData& entry) {
    TerminalBase* terminal = terminal_.Get();
    if (!terminal) return;
    // An open suggestion list owns the completion. Without this test, the ClearSelection made on
    // each edit would wipe the suggestion.
    if (terminal->HasText() && terminal->Suggestions().IsOpen()) return;
    if (index == -1) {
        terminal->SetAutocomplete(std::nullopt);
    } else {
        // No command and a false flag mark a history line, which Tab then completes whole instead
        // of word by word.
        terminal->SetAutocomplete(AutocompleteCommand{nullptr, entry.typedCommand, false});
    }
}

void TerminalHistoryHandlerBase::AddHistoryEntry(const ExecutedCommandData& entry) {
    history_.insert(history_.begin(), entry);
    if (history_.size() > static_cast<size_t>(TerminalSaver::MaxHistoryCapacity)) history_.pop_back();
    UI_Update();
}

void TerminalHistoryHandlerBase::UI_Update() {
    std::string text;
    // Runs from the back so that the newest line lands at the bottom; "echo a" run at 9:05 reads "
    // [09:05] echo a".
    for (int32_t i = static_cast<int32_t>(history_.size()) - 1; i >= 0; --i) {
        const ExecutedCommandData& entry = history_[static_cast<size_t>(i)];
        const std::string line = fmt::format(" [{:02}:{:02}] {}", entry.executionTime.Hour(),
                                             entry.executionTime.Minute(), entry.typedCommand);
        if (i == currentCommand_) {
            text += fmt::format("\n <color=#{}>{}</color>", TerminalText::HexRGBA(highlightColor), line);
        } else {
            text += "\n" + line;
        }
    }
    if (engine::Label* label = historyText.Get()) label->text = text;
}

void TerminalHistoryHandlerBase::Clear() {
    if (engine::Label* label = historyText.Get()) label->text.clear();
    history_.clear();
    // Reset along with the list: with a stale index of 2, Down would read entry 1 of an empty
    // vector.
    currentCommand_ = -1;
}

}  // namespace Utilities::Terminal
