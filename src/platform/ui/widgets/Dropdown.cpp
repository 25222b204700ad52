/*
 * Builds the dropdown's list out of scene objects when it opens and destroys them when it closes.
 * Show puts a transparent blocker under the root canvas and, one sorting order above it, a list
 * under the dropdown with a button for each option. Choosing an option runs SetValue and then
 * Hide. SetValue and SetValueWithoutNotify share Set, which limits the index and refreshes the
 * caption before listeners hear of it. Whether the list counts as open depends on list_ alone.
 */
#include "platform/ui/widgets/Dropdown.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/widgets/ScrollView.h"

namespace engine {

namespace {
// The blocker takes one less, 29999, so it covers canvases of lower order and still lies behind
// the list.
constexpr int kListSortingOrder = 30000;

// An option of the open list: Escape closes the list as it does on the dropdown.
class DropdownItem : public Button {
public:
    Ref<Dropdown> dropdown;
    void OnCancel() override {
        if (Dropdown* d = dropdown.Get()) d->Hide();
    }
};

// Gives the object a canvas that overrides sorting, so UiDrawList gathers it as a group of its own
// instead of at its place in the parent canvas.
Canvas* OverCanvas(SceneObject& object, int order) {
    auto* canvas = object.AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
    return canvas;
}
}  // namespace

void Dropdown::OnCreated() {
    Selectable::OnCreated();
    Set(value_, false);
}

void Dropdown::OnDeactivated() {
    Selectable::OnDeactivated();
    // The blocker hangs under the root canvas, not under this object, so it would stay and catch
    // clicks if it were not destroyed here.
    Hide();
}

void Dropdown::SetValue(int value) {
    Set(value, true);
}

void Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

// With three options, 7 becomes 2 and -1 becomes 0. The caption is refreshed even when the index
// stays the same, but listeners are called just for a changed index.
void Dropdown::Set(int value, bool notify) {
    const int last = static_cast<int>(options.size()) - 1;
    // No options gives last = -1, and std::clamp needs its lower bound to be no greater than its
    // upper one, so that case is handled apart.
    value = last < 0 ? 0 : std::clamp(value, 0, last);
    const bool changed = value != value_;
    value_ = value;
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts)
        options.push_back({t});
    // The first options added to an empty dropdown make index 0 valid, so the caption has to be
    // filled in.
    RefreshShownValue();
}

// Resets the index without raising onValueChanged.
void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Label* caption = captionText.Get()) {
        // options is public and may have been shortened from outside, so the index is checked
        // again; an index out of range shows an empty caption.
        const bool valid = value_ >= 0 && value_ < static_cast<int>(options.size());
        caption->text = valid ? options[static_cast<size_t>(value_)].text : std::string();
    }
}

void Dropdown::OnPointerClicked(PointerEventData& event) {
    if (event.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::OnSubmit() {
    if (IsInteractable() && !IsExpanded()) Show();
}

void Dropdown::OnCancel() {
    Hide();
}

std::vector<SceneObject*> Dropdown::ItemObjects() const {
    std::vector<SceneObject*> out;
    if (SceneObject* items = items_.Get()) {
        for (size_t i = 0; i < items->ChildCount(); ++i)
            out.push_back(items->Child(i));
    }
    return out;
}

void Dropdown::Show() {
    // The rows are made from the options as they are now; options added later appear the next time
    // the list opens.
    if (IsExpanded() || options.empty()) return;
    auto* self = Owner().GetComponent<RectTransform>();
    Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    // Checked before anything is created, so giving up here leaves no objects behind.
    if (!self || !root) return;

    // A click anywhere outside the list closes it.
    SceneObject* blocker = SceneObject::Create("Dropdown Blocker", &root->Owner());
    blocker->AddComponent<RectTransform>()->Stretch();
    OverCanvas(*blocker, kListSortingOrder - 1);
    // Hit tests walk the drawn graphics, so the blocker needs an image to be clicked although it
    // shows nothing.
    blocker->AddComponent<Image>()->color = Color{0, 0, 0, 0};
    auto* close = blocker->AddComponent<Button>();
    close->navigation.mode = Navigation::Mode::None;
    // The listeners hold a Ref and test it, because the blocker lives under the root canvas and is
    // not destroyed along with the dropdown's children.
    Ref<Dropdown> me(this);
    close->onClick.AddListener([me] {
        if (me) me->Hide();
    });
    blocker_ = blocker;

    const int count = static_cast<int>(options.size());
    const int visible = std::min(count, std::max(1, listStyle.maxVisibleItems));
    // The 8 units are the column's top and bottom padding of 4. Ten options of height 56 with at
    // most 6 visible give 6 × 56 + 8 = 344, while the scrolled content below is 10 × 56 + 8 = 568.
    const float height = static_cast<float>(visible) * listStyle.itemHeight + 8.0f;
    SceneObject* list = SceneObject::Create("Dropdown List", &Owner());
    auto* listRect = list->AddComponent<RectTransform>();
    // Below the element, or above it when the screen ends first.
    const auto corners = self->GetWorldCorners();
    // The height is in canvas units and the corners are in screen units. With scale 2, a height of
    // 344 takes 688, so a lower edge at 500 would put the list's end at -188 and it opens above.
    const float scale = root->ScaleFactor();
    const bool above = corners[0].y - height * scale < 0.0f;
    // Both anchors span the dropdown's width. Below, the list's top edge hangs from the dropdown's
    // bottom edge; above, its bottom edge stands on the top edge, with a gap of 4 either way.
    listRect->SetAnchors({0, above ? 1.0f : 0.0f}, {1, above ? 1.0f : 0.0f});
    listRect->SetPivot({0.5f, above ? 0.0f : 1.0f});
    listRect->SetSizeDelta({0, height});
    listRect->SetAnchoredPosition({0, above ? 4.0f : -4.0f});
    OverCanvas(*list, kListSortingOrder);
    list->AddComponent<Image>()->color = listStyle.background;
    list->AddComponent<RectClip>();
    auto* scroll = list->AddComponent<ScrollView>();
    scroll->horizontal = false;
    list_ = list;

    SceneObject* items = SceneObject::Create("Items", list);
    auto* itemsRect = items->AddComponent<RectTransform>();
    // Anchor and pivot at the top make the content extend downwards from the list's upper edge.
    itemsRect->SetAnchors({0, 1}, {1, 1});
    itemsRect->SetPivot({0.5f, 1});
    itemsRect->SetSizeDelta({0, static_cast<float>(count) * listStyle.itemHeight + 8.0f});
    auto* column = items->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({4, 4, 4, 4});
    column->SetChildControl(true, true);
    column->SetChildForceExpand(true, false);
    scroll->content = itemsRect;
    items_ = items;

    DropdownItem* chosen = nullptr;
    for (int i = 0; i < count; ++i) {
        SceneObject* item = SceneObject::Create("Item " + std::to_string(i), items);
        item->AddComponent<RectTransform>();
        auto* element = item->AddComponent<LayoutElement>();
        element->preferredHeight = listStyle.itemHeight;
        auto* background = item->AddComponent<Image>();
        background->color = i == value_ ? listStyle.chosenItem : listStyle.item;
        auto* button = item->AddComponent<DropdownItem>();
        button->dropdown = me;
        button->targetGraphic = background;
        button->navigation.mode = Navigation::Mode::Vertical;
        button->onClick.AddListener([me, i] {
            if (!me) return;
            me->SetValue(i);
            me->Hide();
        });
        SceneObject* text = SceneObject::Create("Text", item);
        text->AddComponent<RectTransform>()->Stretch({16, 0}, {16, 0});
        auto* label = text->AddComponent<Label>();
        label->text = options[static_cast<size_t>(i)].text;
        label->fontSize = listStyle.fontSize;
        label->color = listStyle.text;
        label->alignment = Label::Alignment::MiddleLeft;
        if (i == value_) chosen = button;
    }
    // The chosen option in view.
    if (count > visible) {
        // Position 1 is the top and 0 the bottom. With ten options and 6 visible, hidden is 4:
        // option 2 gives 0.5 and becomes the top row, and option 7 is limited to 4, which gives 0.
        const float hidden = static_cast<float>(count - visible);
        scroll->SetVerticalNormalizedPosition(1.0f -
                                              std::clamp(static_cast<float>(value_), 0.0f, hidden) / hidden);
    }
    // Moves the selection into the finished list, so the arrow keys start from the chosen option.
    if (chosen) chosen->Select();
}

void Dropdown::Hide() {
    // Read before list_ is cleared: the selection returns to the dropdown just when a list was
    // really open, and not while the dropdown is inactive or not interactable.
    const bool wasOpen = IsExpanded();
    if (SceneObject* list = list_.Get()) Engine::Destroy(list);
    if (SceneObject* blocker = blocker_.Get()) Engine::Destroy(blocker);
    // Cleared at once, so IsExpanded is false from here on whenever the destruction takes effect.
    list_ = nullptr;
    blocker_ = nullptr;
    items_ = nullptr;
    if (wasOpen && Owner().ActiveInHierarchy() && IsInteractable()) Select();
}

}  // namespace engine
