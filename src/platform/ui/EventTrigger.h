#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/PointerHooks.h"

namespace engine {

// Per-object pointer callbacks wired from code: the pointer entering and leaving the element. It takes no
// press, click or drag, so the element's own handlers (and its parents') still get those.
class EventTrigger : public Component {
public:
    struct Entry {
        PointerHook id;  // Entered or Left
        std::function<void(PointerEventData&)> callback;
    };
    std::vector<Entry> triggers;

    void OnPointerEntered(PointerEventData& event) override { Run(PointerHook::Entered, event); }
    void OnPointerLeft(PointerEventData& event) override { Run(PointerHook::Left, event); }

private:
    void Run(PointerHook id, PointerEventData& event) {
        for (auto& entry : std::vector<Entry>(triggers)) {
            if (entry.id == id && entry.callback) entry.callback(event);
        }
    }
};

}  // namespace engine
