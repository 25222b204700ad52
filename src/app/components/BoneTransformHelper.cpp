#include "app/components/BoneTransformHelper.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace Utilities {

void BoneTransformHelper::OnCreated() {
    engine::SceneObject* boneObject = anim ? anim->GetBoneTransform(bone) : nullptr;
    if (!boneObject) {
        // Without the bone the object stays where it is rather than dropping out of its hierarchy.
        engine::Log::Warning(
            fmt::format("'{}' has no bone {} to hang on", Owner().Name(), static_cast<int>(bone)));
        return;
    }
    Owner().SetParent(boneObject, true);
}

}  // namespace Utilities
