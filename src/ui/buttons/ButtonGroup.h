#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "app/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

// Remembers the chosen button of a group and selects it a moment later (after the screen settles).
class ButtonGroup : public engine::Component {
public:
    engine::Ref<engine::Button> selected;
    void SelectButton(engine::Button& button);
};

// A button of a hover group: dimmed (alpha 0.15) until enabled, and reporting the pointer over it. A
// locked button keeps its look against Enable.
struct ButtonInGroup {
    bool enabled = false;
    engine::Ref<engine::CanvasGroup> cg;
    engine::Ref<engine::Button> button;
    bool locked = false;
    // Shared so a record stays copyable and the pointer callbacks never point into a moved record.
    std::shared_ptr<Events::BoolEvent> hover = std::make_shared<Events::BoolEvent>();

    void Init(const std::function<void(bool)>& onHover);
    void Enable(bool value);
    void Lock(bool lock, bool enable);
};

struct ButtonGroupRow {
    std::vector<ButtonInGroup> columns;
    void Init(const std::function<void(bool)>& onHover);
};
