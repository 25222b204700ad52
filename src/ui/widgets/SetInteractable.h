#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class CanvasGroup;
}

// Switches a subtree's input on or off.
class SetInteractable : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> cg;
    void Set(bool value);
    void OnEditorReset();
};
