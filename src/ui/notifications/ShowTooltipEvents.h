#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace Utilities::UI {

// Shows the scene's tooltip under its rectangle while the pointer is over it.
class ShowTooltipEvents : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rt;
    std::string text;  // shown as it stands

    void OnPointerEntered(engine::PointerEventData& event) override;
    void OnPointerLeft(engine::PointerEventData& event) override;
    // Builder set-up: its own rectangle.
    void OnEditorReset();
};

}  // namespace Utilities::UI
