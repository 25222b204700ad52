#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Guid.h"
#include "platform/core/Ref.h"

namespace Utilities::UI {

template <class T>
class Slot;
template <class T>
class SlotsMngr;

// Slots that belong together (an inventory row, an equipment bar). Without `interchangeable` elements
// move between groups but not within one. It reports the manager's moves that touch it, its own slot
// first: within, out of (its slot, the other) and into it (its slot, the other).
template <class T>
class SlotGroup : public engine::Component {
public:
    using MoveEvent = engine::Event<Slot<T>&, Slot<T>&>;

    bool IsActive = true;  // an inactive group's slots ignore the pointer
    bool interchangeable = false;
    std::vector<engine::Ref<Slot<T>>> slots;
    MoveEvent OnMoveWithin, OnMoveOut, OnMoveIn;

    const std::string& GroupId() const { return groupId_; }
    bool Interchangeable() const { return interchangeable; }
    SlotsMngr<T>* Mngr() const { return SlotsMngr<T>::Instance(); }
    bool Dragging() const { return Mngr() && Mngr()->Dragging(); }
    static Slot<T>* DraggingSlot() {
        SlotsMngr<T>* manager = SlotsMngr<T>::Instance();
        return manager ? manager->DraggingSlot.Get() : nullptr;
    }

    // The slots are found on this object and below (the active ones) unless a subclass lists them.
    virtual bool AutoGetSlots() const { return true; }

    void OnCreated() override {
        if (AutoGetSlots()) {
            slots.clear();
            for (Slot<T>* slot : Owner().template GetComponentsInChildren<Slot<T>>())
                slots.emplace_back(slot);
        }
        groupId_ = engine::Guid::NewGuid().ToString();
        for (auto& slot : slots) {
            if (slot) slot->Init(*this);
        }
    }

    void OnFirstTick() override {
        SlotsMngr<T>* manager = Mngr();
        if (!manager) return;
        manager->OnMove.Subscribe(*this, [this](Slot<T>& from, Slot<T>& to) {
            const bool fromHere = from.GroupId() == groupId_, toHere = to.GroupId() == groupId_;
            if (fromHere && toHere) {
                OnMoveWithin.Invoke(from, to);
            } else if (fromHere) {
                OnMoveOut.Invoke(from, to);
            } else if (toHere) {
                OnMoveIn.Invoke(to, from);
            }
        });
    }

private:
    std::string groupId_;
};

}  // namespace Utilities::UI
