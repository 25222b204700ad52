#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
}

// Raises an event when its button becomes interactable or not (one of the two at creation).
class ButtonEventsInteractable : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::BoundEvent<> onBecameInteractable;
    engine::BoundEvent<> onBecameNonInteractable;

    void OnEditorReset();
    void OnCreated() override { Report(); }
    void Tick() override;

private:
    void Report();
    bool interactable = false;
};
