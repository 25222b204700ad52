#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// Moves the object under `parent` when it is created, keeping where it is in the world.
class SetParent : public engine::Component {
public:
    bool onCreated = true;
    engine::Ref<engine::SceneObject> parent;

    void OnCreated() override {
        if (onCreated) Owner().SetParent(parent.Get(), true);
    }
};
