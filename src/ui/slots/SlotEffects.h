/*
 * Colours and shows a slot's hover image as the pointer enters and leaves. Setup finds the SlotUI
 * on the same object and listens to its events; ShowHover then asks the slots themselves whether a
 * drop would be accepted, so the colour follows the rules the manager applies to a move.
 */
#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "ui/UIAnimator.h"
#include "ui/slots/SlotUI.h"

namespace Utilities::UI {

// The hover highlight of a slot: while a drag is under way it turns `goodColor` where a drop would be
// taken and `badColor` where it would be refused.
template <class T>
class SlotEffects : public engine::Component {
public:
    engine::Ref<SlotUI<T>> slot;
    engine::Ref<UIAnimator> hoverAnim;
    engine::Ref<engine::Image> hover;
    engine::Color hoverColor = engine::Color::White();
    engine::Color goodColor{0.35f, 0.8f, 0.4f, 1.0f};
    engine::Color badColor{0.85f, 0.3f, 0.3f, 1.0f};

    void Setup() {
        slot = Owner().template GetComponent<SlotUI<T>>();
        if (!slot) return;
        // Once the slot's content changes, the verdict colour of the drag is out of date, so the
        // plain one returns.
        auto reset = [this](auto&&...) {
            if (hover) hover->color = hoverColor;
        };
        slot->OnAdd.Subscribe(*this, reset);
        slot->OnUpdate.Subscribe(*this, reset);
        slot->OnRemove.Subscribe(*this, reset);
        slot->OnHoverEvent.AddListener([self = engine::Ref<SlotEffects>(this)] {
            if (self) self->ShowHover();
        });
        slot->OnUnhoverEvent.AddListener([self = engine::Ref<SlotEffects>(this)] {
            if (self) self->HideHover();
        });
    }

    void OnCreated() override { Setup(); }

private:
    void ShowHover() {
        if (hover) {
            hover->color = hoverColor;
            Slot<T>* dragged = SlotUI<T>::DraggingSlot();
            if (dragged && slot) {
                // An occupied slot means a swap, so the dragged slot must accept this one's
                // element too. Over its own source a drag shows `badColor`, since CanAddFrom
                // refuses the slot itself.
                const bool refused =
                    !slot->CanAddFrom(dragged) || (slot->InUse() && !dragged->CanAddFrom(slot.Get()));
                hover->color = refused ? badColor : goodColor;
            }
            hover->SetEnabled(true);
        }
        if (hoverAnim) hoverAnim->Show();
    }
    void HideHover() {
        if (hoverAnim) hoverAnim->Hide();
        if (hover) hover->SetEnabled(false);
    }
};

}  // namespace Utilities::UI
