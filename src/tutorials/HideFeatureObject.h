#pragma once
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "tutorials/HideFeatureBase.h"

namespace Utilities::Tutorial {

// The gate that switches a scene object off and on; without one set, the gate's own object.
class HideFeatureObject : public HideFeatureBase {
public:
    engine::Ref<engine::SceneObject> go;

    void OnCreated() override;
    void Hide() override;
    void Show() override;
};

}  // namespace Utilities::Tutorial
