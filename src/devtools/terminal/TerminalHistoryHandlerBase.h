#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "devtools/terminal/TerminalData.h"
#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

namespace Utilities::Terminal {

class TerminalBase;
class TerminalSaver;

// The console's history view: the executed lines, newest at the bottom, and a selection that the arrow
// keys move to run an earlier line again. Any edit of the input line clears the selection.
class TerminalHistoryHandlerBase {
public:
    engine::Ref<engine::Label> historyText;
    engine::Color highlightColor = engine::Color::White();
    engine::Event<int32_t, const ExecutedCommandData&> OnSelectedCommandChanged;

    void Setup(TerminalBase& terminal, std::shared_ptr<TerminalSaver> saver);
    // The selected line, or none.
    std::optional<ExecutedCommandData> CurrentSelection() const;
    int32_t CurrentIndex() const { return currentCommand_; }
    const std::vector<ExecutedCommandData>& Entries() const { return history_; }  // newest first
    void Up();                                                                    // an older line
    void Down();                                                                  // a newer line, then none
    void ClearSelection();
    void Autocomplete(int32_t index, const ExecutedCommandData& entry);
    void AddHistoryEntry(const ExecutedCommandData& entry);
    void UI_Update();
    void Clear();

private:
    void Select(int32_t index);

    engine::Ref<TerminalBase> terminal_;
    std::shared_ptr<TerminalSaver> saver_;
    std::vector<ExecutedCommandData> history_;
    int32_t currentCommand_ = -1;
};

}  // namespace Utilities::Terminal
