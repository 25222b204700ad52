#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace engine {
class CanvasGroup;
}

namespace Cinematics {

// The dissolve of a cut scene's stage: the group shows 1 − the material's "Amount", so an Amount of 1
// hides it and 0 shows it whole.
class MaterialFadeGroup : public engine::Component {
public:
    std::shared_ptr<engine::Material> material;
    engine::Ref<engine::CanvasGroup> group;

    void LateTick() override;
};

}  // namespace Cinematics
