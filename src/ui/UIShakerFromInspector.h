#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIShaker.h"

// Lets designer-wired events shake a UI element.
class UIShakerFromInspector : public engine::Component {
public:
    engine::Ref<engine::UIShaker> shaker;

    // Builder set-up: the shaker on the same object.
    void OnEditorReset() { shaker = Owner().GetComponent<engine::UIShaker>(); }
    // Shakes for that long; the shake runs on this component.
    void ShakeFor(float seconds);
    void StartShaking();
    void StopShaking();
};
