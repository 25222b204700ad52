#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Utilities {

// Keeps one child drawn last (in front) whenever the children change.
class KeepAsLastChild : public engine::Component {
public:
    engine::Ref<engine::SceneObject> child;
    void OnChildrenChanged() override;
};

}  // namespace Utilities
