#pragma once
#include "platform/core/Event.h"
#include "platform/ui/PointerEventData.h"
#include "ui/slots/ISlotInput.h"
#include "ui/slots/Slot.h"

namespace Utilities::UI {

// A slot the pointer drags from and drops on. Drags start only from a slot that holds an element; a
// drop moves (or swaps) the dragged slot's element here when both sides accept, and raises
// OnDropEvent either way. The drop reaches the target before the drag ends on the source.
//
// A drag always ends cleanly: the source ending its drag clears the manager's drag even when its group
// was switched off meanwhile, and a source switched off or removed mid-drag clears it too, so no later
// drop can move an element from a drag that is over.
template <class T>
class SlotUI : public Slot<T>, public ISlotInputPC {
public:
    engine::BoundEvent<> OnBeginDragEvent, OnEndDragEvent, OnDragEvent, OnDropEvent, OnClickEvent,
        OnHoverEvent, OnUnhoverEvent;

    static Slot<T>* DraggingSlot() { return SlotGroup<T>::DraggingSlot(); }

    void OnDragStarted(engine::PointerEventData&) override {
        if (this->IsActive() && this->InUse()) BeginDrag();
    }
    void OnDragged(engine::PointerEventData&) override {
        if (this->IsActive() && this->InUse()) Drag();
    }
    void OnDragEnded(engine::PointerEventData&) override {
        if (this->IsActive() || DraggingSlot() == this) EndDrag();
    }
    void OnDropped(engine::PointerEventData&) override {
        if (this->IsActive()) Drop();
    }
    void OnPointerEntered(engine::PointerEventData&) override {
        if (this->IsActive()) Hover();
    }
    void OnPointerLeft(engine::PointerEventData&) override {
        if (this->IsActive()) UnHover();
    }
    void OnPointerClicked(engine::PointerEventData&) override {
        if (!this->IsActive()) return;
        if (!wasDragging_) Click();
        wasDragging_ = false;
    }
    void OnDeactivated() override {
        if (DraggingSlot() == this) EndDrag();
    }

    void BeginDrag() override {
        if (SlotsMngr<T>* manager = this->Mngr()) manager->DraggingSlot = this;
        wasDragging_ = true;
        OnBeginDragEvent.Invoke();
    }
    void EndDrag() override {
        if (SlotsMngr<T>* manager = this->Mngr()) manager->DraggingSlot = nullptr;
        OnEndDragEvent.Invoke();
    }
    void Drag() override { OnDragEvent.Invoke(); }
    void Drop() override {
        SlotsMngr<T>* manager = this->Mngr();
        if (manager && manager->Dragging()) manager->Move(manager->DraggingSlot.Get(), this);
        OnDropEvent.Invoke();
    }
    void Click() override { OnClickEvent.Invoke(); }
    void Hover() override { OnHoverEvent.Invoke(); }
    void UnHover() override { OnUnhoverEvent.Invoke(); }

private:
    bool wasDragging_ = false;  // a drag began since the last click
};

}  // namespace Utilities::UI
