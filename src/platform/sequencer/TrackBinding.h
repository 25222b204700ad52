#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace engine {

// The object a track drives: a component of the scene, a material, or nothing.
struct TrackBinding {
    Ref<Component> component;
    std::shared_ptr<Material> material;
};

}  // namespace engine
