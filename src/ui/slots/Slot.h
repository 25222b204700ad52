#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Guid.h"
#include "platform/core/Ref.h"
#include "ui/slots/SlotElement.h"

namespace Utilities::UI {

template <class T>
class SlotGroup;
template <class T>
class SlotsMngr;

// A place that holds at most one element of type T, in a group. Add, Change, Remove and the manager's
// Move are the only ways its element changes, each with its event (RemoveWithoutNotify without one).
template <class T>
class Slot : public engine::Component {
    static_assert(std::is_base_of_v<SlotElement, T>, "slot elements derive from SlotElement");

public:
    using ElementPtr = std::shared_ptr<T>;
    using ElementEvent = engine::Event<const ElementPtr&>;
    using CompareElementEvent = engine::Event<const ElementPtr&, const ElementPtr&>;  // old, new
    using SlotEvent = engine::Event<Slot&>;

    engine::Ref<SlotGroup<T>> Group;
    ElementEvent OnAdd, OnRemove;
    CompareElementEvent OnUpdate;
    // Raised by CanAddFrom with the slot an element would come from; a listener vetoes the move with
    // UpdateExternalChecks(false).
    engine::Event<Slot&> OnExtraChecks;

    // A new id on every Init; never stored.
    const std::string& Id() const { return id_; }
    const ElementPtr& Element() const { return element_; }
    bool ExternalChecks() const { return externalChecks_; }

    SlotsMngr<T>* Mngr() const { return SlotsMngr<T>::Instance(); }
    std::string GroupId() const { return Group ? Group->GroupId() : std::string(); }
    bool IsActive() const { return Group && Group->IsActive; }
    bool Interchangeable() const { return Group && Group->Interchangeable(); }

    virtual bool InUse() const { return element_ != nullptr; }
    virtual void Init(SlotGroup<T>& group) {
        id_ = engine::Guid::NewGuid().ToString();
        Group = &group;
    }
    virtual void Add(ElementPtr element) {
        element_ = std::move(element);
        OnAdd.Invoke(element_);
    }
    virtual void Change(ElementPtr element) {
        ElementPtr old = std::move(element_);
        element_ = std::move(element);
        OnUpdate.Invoke(old, element_);
    }
    virtual void Remove() {
        ElementPtr old = std::move(element_);
        element_ = nullptr;
        OnRemove.Invoke(old);
    }
    virtual void RemoveWithoutNotify() { element_ = nullptr; }

    // Whether this slot takes the element of `from`: never from itself or from an empty slot, never past
    // a veto; within one group only when the group is interchangeable.
    virtual bool CanAddFrom(Slot* from) {
        externalChecks_ = true;
        if (from) OnExtraChecks.Invoke(*from);
        if (!from || from == this || (!id_.empty() && from->Id() == id_) || !from->InUse() ||
            !externalChecks_)
            return false;
        if (Interchangeable()) return true;
        return from->GroupId() != GroupId();
    }
    // A veto cannot be lifted within one check.
    void UpdateExternalChecks(bool newValue) { externalChecks_ = externalChecks_ && newValue; }

private:
    std::string id_;
    ElementPtr element_;
    bool externalChecks_ = true;
};

}  // namespace Utilities::UI

#include "ui/slots/SlotGroup.h"
#include "ui/slots/SlotsMngr.h"
