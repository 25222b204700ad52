/*
 * Casts one ray per tick from the main camera through the pointer, keeps the object it finds in
 * `current` and raises the events. The hover is settled before the buttons are read, so a press or
 * release acts on the object found in the same tick.
 */
#include "ui/pointer/HoveringInput.h"

#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/physics3d/Physics3D.h"
#include "platform/render/Camera.h"

namespace Utilities::InputMngr {

engine::SceneObject* HoveringInput::GetHoverObject(const engine::Collider3D* collider) const {
    if (!collider) return nullptr;
    engine::SceneObject& object = collider->Owner();
    // An object on a layer outside the mask counts as nothing, even with a pickable one behind it,
    // since Tick works from a single hit.
    return engine::LayerMask::Contains(hoverMask, object.Layer()) ? &object : nullptr;
}

void HoveringInput::Tick() {
    using engine::Input;
    using engine::MouseButton;
    // While switched off, `current` stays as it was and no button is read.
    if (!active_) return;
    engine::SceneObject* hovered = nullptr;
    // Without a camera there is no ray: like a pointer over nothing.
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const engine::RaycastHit3D hit =
            engine::Physics3D::Raycast(camera->ScreenPointToRay(Input::MousePosition()));
        if (hit) hovered = GetHoverObject(hit.collider.Get());
    }
    const engine::Ref<engine::SceneObject> previous = current;
    if (hovered) {
        if (hovered != previous.Get()) {
            const engine::Ref<engine::SceneObject> next = hovered;
            // Raised before `current` changes: a listener that reads `current` still sees the
            // previous object, and a ForceUpdate made from a listener is overwritten just after.
            onHover.Invoke(previous, next);
            current = next;
        }
    } else {
        // From the second empty tick in a row, both arguments are empty.
        onHover.Invoke(previous, engine::Ref<engine::SceneObject>());
        current = nullptr;
    }
    if (Input::GetMouseButtonDown(MouseButton::Left)) onSelect.Invoke(current);
    if (Input::GetMouseButtonDown(MouseButton::Right)) onCancel.Invoke();
    if (Input::GetMouseButtonUp(MouseButton::Left)) onDrop.Invoke(current);
}

}  // namespace Utilities::InputMngr
