#pragma once
#include "app/SingleInstance.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace Utilities::UI {

template <class T>
class Slot;

// The one manager of an element type: remembers the slot being dragged and moves or swaps elements
// between slots. The first manager of a type wins; a later one removes itself.
template <class T>
class SlotsMngr : public engine::Component {
public:
    using MoveEvent = engine::Event<Slot<T>&, Slot<T>&>;  // from, to

    static SlotsMngr* Instance() { return instance_.Get(); }

    // Empty once the dragged slot is gone: a drag whose source was destroyed simply ends.
    engine::Ref<Slot<T>> DraggingSlot;
    bool Dragging() const { return static_cast<bool>(DraggingSlot); }
    // Raised before a move changes anything.
    MoveEvent OnMove;

    // Moves the element of `from` to `to`, or swaps the two when `to` holds one and both accept each
    // other. A refused move changes nothing and raises nothing.
    virtual bool Move(Slot<T>* from, Slot<T>* to) {
        if (!from || !to || !from->InUse() || !to->CanAddFrom(from)) return false;
        if (to->InUse() && !from->CanAddFrom(to)) return false;
        auto previous = to->Element();
        OnMove.Invoke(*from, *to);
        auto moved = from->Element();
        if (previous) {
            to->Change(moved);
            from->Change(previous);
        } else {
            to->Add(moved);
            from->Remove();
        }
        return true;
    }

    void OnCreated() override { ClaimSingleInstance(instance_, *this); }
    void OnRemoved() override { ReleaseSingleInstance(instance_, *this); }

private:
    static inline engine::Ref<SlotsMngr> instance_;
};

}  // namespace Utilities::UI
