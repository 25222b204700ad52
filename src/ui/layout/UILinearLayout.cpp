/*
 * Positions items from their slot numbers and repeats this when items are added or removed, or
 * when a tick finds the spacing changed. Spacing changes travel through the event, so the layout's
 * own relay is one subscriber among possible others. A new direction or an edited slot takes
 * effect only at the next UpdateLayout.
 */
#include "ui/layout/UILinearLayout.h"

#include "platform/ui/RectTransform.h"

namespace Utilities::UI {

void UILinearLayout::OnCreated() {
    // Recorded first so that the first tick does not report the initial spacing as a change.
    oldSpacing = spacing;
    UpdateLayout();
    OnSpacingChange.Subscribe(*this, [this](float, float) { UpdateLayout(); });
}

void UILinearLayout::Tick() {
    if (spacing != oldSpacing) {
        // Invoked before the stored value is replaced, because subscribers receive both old and
        // new.
        OnSpacingChange.Invoke(oldSpacing, spacing);
        oldSpacing = spacing;
    }
    if (toFront) {
        if (toFrontRT) BringToFront(*toFrontRT);
        // One-shot request: cleared even when there is no element to raise.
        toFront = false;
    }
}

void UILinearLayout::UpdateLayout() {
    for (LayoutItem& item : items) {
        if (!item.rt) continue;
        const float p = static_cast<float>(item.position);
        // With spacing 10, direction (0, -1) and slot 3 the item lands at (0, -30).
        item.rt->SetAnchoredPosition({spacing * direction.x * p, spacing * direction.y * p});
    }
}

void UILinearLayout::AddItem(engine::RectTransform& rect) {
    // The count before insertion is the new item's slot: the third item gets slot 2.
    AddItem(rect, ItemsCount());
}

void UILinearLayout::AddItem(engine::RectTransform& rect, int position) {
    items.push_back({engine::Ref<engine::RectTransform>(&rect), position});
    UpdateLayout();
}

void UILinearLayout::RemoveItem(engine::RectTransform& rect) {
    std::erase_if(items, [&](const LayoutItem& item) { return item.rt.Get() == &rect; });
    // Closes the gap by renumbering in list order, which also replaces slots that were given
    // explicitly.
    for (size_t i = 0; i < items.size(); ++i)
        items[i].position = static_cast<int>(i);
    UpdateLayout();
}

void UILinearLayout::BringToFront(engine::RectTransform& rect) {
    rect.Owner().SetSiblingIndex(ItemsCount());
}

}  // namespace Utilities::UI
