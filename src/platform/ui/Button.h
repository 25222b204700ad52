#pragma once
#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

// A selectable that raises onClick when clicked with the primary button, or submitted from the keyboard
// while selected, as long as it is interactable.
class Button : public Selectable {
public:
    BoundEvent<> onClick;

    void OnPointerClicked(PointerEventData& event) override;
    void OnSubmit() override;

private:
    void Press();
};

}  // namespace engine
