#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Navigation.h"

namespace engine {

class Graphic;
struct PointerEventData;

// A UI element the player can point at, press and select (by a press or the keyboard). Its state colours
// tint its target graphic. Subclasses that override a pointer hook call this class's version for the
// base handling.
class Selectable : public Component {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };
    enum class MoveDirection { Left, Up, Right, Down };
    struct ColorBlock {
        Color normal = Color::White();
        Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
        Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
        Color selected{0.96f, 0.96f, 0.96f, 1.0f};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    Navigation navigation;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable, and every canvas group above lets it be.
    bool IsInteractable() const;
    State CurrentState() const;
    bool IsPointerInside() const { return pointerInside_; }
    bool IsPointerDown() const { return pointerDown_; }
    bool IsSelected() const;

    // Makes this the event system's selection.
    void Select();
    virtual void OnSelect();
    virtual void OnDeselect();
    // The keyboard asks to move the selection; the base moves it along the navigation.
    virtual void OnMove(MoveDirection direction);
    virtual void OnSubmit() {}
    virtual void OnCancel() {}

    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    // The nearest active, interactable selectable in that screen direction.
    Selectable* FindSelectable(glm::vec2 direction) const;

    // Puts the state colour on the target graphic (before drawing).
    void ApplyTransition();

    void OnPointerEntered(PointerEventData& event) override;
    void OnPointerLeft(PointerEventData& event) override;
    void OnPointerPressed(PointerEventData& event) override;
    void OnPointerReleased(PointerEventData& event) override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnCreated() override;

    static const std::vector<Selectable*>& AllActive();

private:
    glm::vec2 ScreenCentre() const;
    Selectable* FindOn(const Ref<Selectable>& explicitTarget, Navigation::Mode axis,
                       glm::vec2 direction) const;
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine
