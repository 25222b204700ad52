#pragma once
#include <cstdint>

#include "platform/core/Object.h"
#include "platform/core/PointerHooks.h"
#include "platform/core/Ref.h"

namespace engine {

class SceneObject;
class Collider2D;
struct Collision2D;
struct PointerEventData;
class Routine;
class RoutineHandle;

// Base of every behaviour. The engine calls the hooks below; an override never has to call the base.
//
// Lifecycle: OnCreated runs once when the object is first active in the hierarchy (also for a disabled
// component); OnActivated / OnDeactivated follow "enabled and object active"; OnFirstTick runs before the
// first Tick; OnRemoved runs when the component goes (after OnDeactivated), if OnCreated ran.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& Owner() const { return *owner_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return active_; }

    // Timed routines owned by this component; they end when its object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

    virtual void OnCreated() {}
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    virtual void OnFirstTick() {}
    // A component that does not override a tick hook is dropped from that hook's list after one call.
    virtual void Tick() { noTick_ = true; }
    virtual void LateTick() { noLateTick_ = true; }
    virtual void PhysicsTick() { noPhysicsTick_ = true; }
    virtual void OnRemoved() {}

    virtual void OnOverlapBegin(Collider2D& /*other*/) {}
    virtual void OnOverlapEnd(Collider2D& /*other*/) {}
    virtual void OnContactBegin(const Collision2D& /*collision*/) {}
    virtual void OnContactEnd(const Collision2D& /*collision*/) {}

    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}
    virtual void OnChildrenChanged() {}

    virtual void OnPointerEntered(PointerEventData& /*event*/) {}
    virtual void OnPointerLeft(PointerEventData& /*event*/) {}
    virtual void OnPointerPressed(PointerEventData& /*event*/) {}
    virtual void OnPointerReleased(PointerEventData& /*event*/) {}
    virtual void OnPointerClicked(PointerEventData& /*event*/) {}
    virtual void OnDragStarted(PointerEventData& /*event*/) {}
    virtual void OnDragged(PointerEventData& /*event*/) {}
    virtual void OnDragEnded(PointerEventData& /*event*/) {}
    virtual void OnDropped(PointerEventData& /*event*/) {}
    // Whether this component's class overrides that pointer hook.
    bool HandlesPointerHook(PointerHook hook) const { return (pointerHooks_ & static_cast<uint16_t>(hook)) != 0; }

private:
    friend class Engine;
    friend class SceneObject;
    friend class Routines;
    friend struct SlotOf;
    friend struct Passes;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;   // OnCreated ran
    bool active_ = false;    // OnActivated ran and OnDeactivated did not since
    bool started_ = false;   // OnFirstTick ran
    bool noTick_ = false;
    bool noLateTick_ = false;
    bool noPhysicsTick_ = false;
    int32_t tickSlot_ = -1;
    int32_t lateTickSlot_ = -1;
    int32_t physicsTickSlot_ = -1;
    int32_t firstTickSlot_ = -1;
    int32_t routineCount_ = 0;
    uint16_t pointerHooks_ = 0;
};

}  // namespace engine

#include "platform/core/SceneObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace engine
