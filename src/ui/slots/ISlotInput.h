#pragma once

namespace Utilities::UI {

// What the pointer does to a slot.
class ISlotInput {
public:
    virtual ~ISlotInput() = default;
    virtual void Hover() = 0;
    virtual void UnHover() = 0;
};

// With a mouse or a finger: drags, drops and clicks as well.
class ISlotInputPC : public ISlotInput {
public:
    virtual void BeginDrag() = 0;
    virtual void EndDrag() = 0;
    virtual void Drag() = 0;
    virtual void Drop() = 0;
    virtual void Click() = 0;
};

}  // namespace Utilities::UI
