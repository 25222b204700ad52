#pragma once

namespace Utilities::UI {

// What a slot holds: every element type of the drag-and-drop slots derives from it. Slots hold their
// element by shared pointer; "no element" is the empty pointer.
class SlotElement {
public:
    virtual ~SlotElement() = 0;
};

inline SlotElement::~SlotElement() = default;

}  // namespace Utilities::UI
