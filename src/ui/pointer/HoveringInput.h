#pragma once
#include <cstdint>

#include "app/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Collider3D;
class SceneObject;
}  // namespace engine

namespace Utilities::InputMngr {

// Picks the 3D object under the pointer each tick (a ray from the main camera into the 3D colliders)
// and reports it: onHover(previous, new) when it changes, and onHover(previous, none) on every tick
// with nothing pickable there; then onSelect(current) on a left press, onCancel on a right press and
// onDrop(current) on a left release.
class HoveringInput : public engine::Component {
public:
    engine::Ref<engine::SceneObject> current;
    // Every layer until a designer narrows it, so a hover input attached to a template works at once.
    uint32_t hoverMask = ~0u;
    Events::SceneObjectCompareEvent onHover;
    Events::SceneObjectEvent onSelect;
    Events::SceneObjectEvent onDrop;
    Events::Event onCancel;

    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    // The next tick reports the object under the pointer as new.
    void ForceUpdate() { current = nullptr; }
    // The collider's object when its layer is in hoverMask, else none.
    virtual engine::SceneObject* GetHoverObject(const engine::Collider3D* collider) const;

    void Tick() override;

private:
    bool active_ = true;
};

}  // namespace Utilities::InputMngr
