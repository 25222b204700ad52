#pragma once
#include "app/RoutineExtensions.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

// Raises a designer event when its object is created, at once or some frames later.
class OnCreatedSetter : public engine::Component {
public:
    engine::BoundEvent<> onCreatedEvent;
    int frameDelay = 0;

    void OnCreated() override {
        if (frameDelay == 0) {
            onCreatedEvent.Invoke();
            return;
        }
        RoutineExtensions::ExecuteNextFrame(
            *this, [this] { onCreatedEvent.Invoke(); }, frameDelay);
    }
};
