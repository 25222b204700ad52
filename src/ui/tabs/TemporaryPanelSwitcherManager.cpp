/*
 * Lends out panels from a first-in, first-out queue and remembers the one in use. Use lets the
 * caller fill the front panel, shows it and disposes of the panel before it, which joins the queue
 * again through OnAvailableChange once its hide has finished.
 */
#include "ui/tabs/TemporaryPanelSwitcherManager.h"

#include <algorithm>

#include "app/Helper.h"
#include "ui/tabs/TemporaryPanel.h"

void TemporaryPanelSwitcherManager::Enqueue(TemporaryPanel& panel) {
    // A panel stands in the queue at most once, however often its hide is reported.
    const bool queued = std::any_of(available_.begin(), available_.end(),
                                    [&](const engine::Ref<TemporaryPanel>& p) { return p.Get() == &panel; });
    if (!queued) available_.emplace_back(&panel);
}

void TemporaryPanelSwitcherManager::OnCreated() {
    engine::Ref<TemporaryPanelSwitcherManager> self(this);
    for (auto& panel : Panels) {
        if (!panel) continue;
        Enqueue(*panel);
        engine::Ref<TemporaryPanel> p = panel;
        // The callback runs on every set, so only a change from busy to free queues the panel.
        panel->OnAvailableChange = [self, p](bool old, bool now) {
            if (self && p && !old && now) self->Enqueue(*p);
        };
    }
}

TemporaryPanel* TemporaryPanelSwitcherManager::Use(const std::function<void(TemporaryPanel&)>& onGetPanel) {
    // Panels destroyed while queued leave empty references, which must go before the front one is
    // dereferenced.
    std::erase_if(available_, [](const engine::Ref<TemporaryPanel>& p) { return !p; });
    if (available_.empty()) {
        // Every panel lent out: the current one is emptied and handed out again, still shown.
        TemporaryPanel* current = current_.Get();
        if (!current) return nullptr;
        if (current->Container()) Utilities::Helper::DestroyAllChildren(*current->Container());
        if (onGetPanel) onGetPanel(*current);
        return current;
    }
    engine::Ref<TemporaryPanel> p = available_.front();
    available_.pop_front();
    if (onGetPanel) onGetPanel(*p);
    p->Use();
    // current_ still holds the earlier panel here, so it is hidden before the new one takes its
    // place.
    DisposeCurrent();
    current_ = p;
    return p.Get();
}

void TemporaryPanelSwitcherManager::DisposeCurrent() {
    if (TemporaryPanel* current = current_.Get()) current->Dispose();
    current_ = nullptr;
}
