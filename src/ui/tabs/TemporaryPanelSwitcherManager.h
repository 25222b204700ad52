#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class TemporaryPanel;

// Hands out its temporary panels one at a time: each Use shows a free panel (filled by the caller) and
// hides the one before; a panel is free again once it has hidden and dropped its content.
class TemporaryPanelSwitcherManager : public engine::Component {
public:
    std::vector<engine::Ref<TemporaryPanel>> Panels;

    TemporaryPanel* CurrentPanel() const { return current_.Get(); }
    const std::deque<engine::Ref<TemporaryPanel>>& AvailablePanels() const { return available_; }
    // The panel handed out, none when there is neither a free nor a current one.
    TemporaryPanel* Use(const std::function<void(TemporaryPanel&)>& onGetPanel);
    void DisposeCurrent();
    void OnCreated() override;

private:
    void Enqueue(TemporaryPanel& panel);
    std::deque<engine::Ref<TemporaryPanel>> available_;
    engine::Ref<TemporaryPanel> current_;
};
