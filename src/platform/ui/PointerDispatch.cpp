/*
 * Finds the components of a scene object that take a given pointer hook and calls it on them.
 * GetEventHandler searches from an object up through its parents, Execute delivers on one object,
 * and ExecuteHierarchy joins the two. Receives is the test behind both search and delivery, so
 * they agree on what counts as a handler.
 */
#include "platform/ui/PointerDispatch.h"

#include <exception>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/ui/PointerEventData.h"

namespace engine {

namespace {
// A new PointerHook value needs a case here; without one, Execute could report a delivery although
// nothing was called.
void Call(Component& c, PointerHook hook, PointerEventData& e) {
    switch (hook) {
        case PointerHook::Entered:
            c.OnPointerEntered(e);
            break;
        case PointerHook::Left:
            c.OnPointerLeft(e);
            break;
        case PointerHook::Pressed:
            c.OnPointerPressed(e);
            break;
        case PointerHook::Released:
            c.OnPointerReleased(e);
            break;
        case PointerHook::Clicked:
            c.OnPointerClicked(e);
            break;
        case PointerHook::DragStarted:
            c.OnDragStarted(e);
            break;
        case PointerHook::Dragged:
            c.OnDragged(e);
            break;
        case PointerHook::DragEnded:
            c.OnDragEnded(e);
            break;
        case PointerHook::Dropped:
            c.OnDropped(e);
            break;
    }
}

bool Receives(const Component& c, PointerHook hook) {
    return c.IsActiveAndEnabled() && !c.IsBeingDestroyed() && c.HandlesPointerHook(hook);
}
}  // namespace

bool PointerDispatch::CanHandle(const SceneObject& object, PointerHook hook) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        if (Receives(*object.ComponentAt(i), hook)) return true;
    }
    return false;
}

bool PointerDispatch::Execute(SceneObject& object, PointerHook hook, PointerEventData& event) {
    // A handler may add or remove components: collect first, re-check each before its call.
    std::vector<Ref<Component>> targets;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        if (Receives(*object.ComponentAt(i), hook)) targets.emplace_back(object.ComponentAt(i));
    }
    for (auto& target : targets) {
        Component* c = target.Get();
        if (!c || !Receives(*c, hook)) continue;
        // Exceptions are caught per component, so one failing handler does not keep the others
        // from being called. Those not derived from std::exception pass through to the caller.
        try {
            Call(*c, hook, event);
        } catch (const std::exception& e) {
            Log::Error("Exception in a pointer hook on '" + object.Name() + "': " + e.what());
        }
    }
    // True means that receivers were found at the start, even if they threw or stopped qualifying
    // before their turn.
    return !targets.empty();
}

SceneObject* PointerDispatch::GetEventHandler(SceneObject* object, PointerHook hook) {
    for (SceneObject* o = object; o; o = o->Parent()) {
        if (CanHandle(*o, hook)) return o;
    }
    return nullptr;
}

SceneObject* PointerDispatch::ExecuteHierarchy(SceneObject* object, PointerHook hook, PointerEventData& event) {
    SceneObject* handler = GetEventHandler(object, hook);
    if (handler) Execute(*handler, hook, event);
    return handler;
}

}  // namespace engine
