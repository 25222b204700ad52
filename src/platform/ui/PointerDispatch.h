#pragma once
#include "platform/core/PointerHooks.h"

namespace engine {

class SceneObject;
struct PointerEventData;

// Delivers pointer hooks to the components of scene objects. Only active, enabled components whose class
// overrides the hook receive it.
class PointerDispatch {
public:
    // Calls the hook on every such component of `object`; whether there was one.
    static bool Execute(SceneObject& object, PointerHook hook, PointerEventData& event);
    // Delivers to the nearest of `object` and its ancestors that handles the hook; that object, or none.
    static SceneObject* ExecuteHierarchy(SceneObject* object, PointerHook hook, PointerEventData& event);
    // The object ExecuteHierarchy would deliver to, without delivering.
    static SceneObject* GetEventHandler(SceneObject* object, PointerHook hook);
    static bool CanHandle(const SceneObject& object, PointerHook hook);
};

}  // namespace engine
