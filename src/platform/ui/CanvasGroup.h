#pragma once
#include "platform/core/Component.h"

namespace engine {

// Fades, locks and lets clicks through a whole UI subtree at once. Groups nest: alpha multiplies down the
// tree, and the flags must hold for every group above, up to one that ignores its parents.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;    // selectables below accept input
    bool blocksRaycasts = true;  // graphics below can be hit by the pointer (false lets clicks through)
    bool ignoreParentGroups = false;

    // What the groups on `object` and above make of it.
    static float EffectiveAlpha(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);
};

}  // namespace engine
