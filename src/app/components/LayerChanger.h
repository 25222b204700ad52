#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/LayerMask.h"

// Moves its object to a layer by name (bound to designer events).
class LayerChanger : public engine::Component {
public:
    void ChangeLayer(const std::string& layerName) {
        Owner().SetLayer(engine::LayerMask::NameToLayer(layerName));
    }
};
