#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {
class Selectable;
}

namespace Utilities::UI {

// A field of a form: while it is selected, Tab moves the keyboard focus to the next field (the
// navigation neighbour to the right, else below) and Shift+Tab to the previous one (left, else above),
// a frame later; Return moves on too when `alsoUseEnterForNextSelection`, then raises OnEnter. One key
// press moves the focus once, however many fields see it in that frame.
class FormField : public engine::Component {
public:
    engine::Ref<engine::Selectable> selectable;
    bool alsoUseEnterForNextSelection = false;
    bool required = false;
    engine::BoundEvent<> OnEnter;

    // Builder set-up: the selectable of its own object.
    virtual void OnEditorReset();
    void Tick() override;

    void SelectNext();
    void SelectPrevious();

private:
    bool Selected() const;
};

}  // namespace Utilities::UI
