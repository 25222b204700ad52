/*
 * Builds the small pieces that the shop screens put together: fading looks, disabled buttons,
 * prices, rows and sideways lists. The helpers that take a parent add a new child and return the
 * part a caller goes on to wire up, while those that take a root or an object add components to
 * it. Nothing is kept between calls.
 */
#include "content/shops/ShopLook.h"

#include "platform/ui/RectClip.h"

namespace content::shops {

UIAnimator* Look(engine::SceneObject& parent, const std::string& name, const Place& place) {
    engine::SceneObject& o = Element(parent, name, place)->Owner();
    return menus::AddShowHide(o, false);
}

engine::Label* DisabledButton(engine::SceneObject& parent, const std::string& name, const Place& place,
                              const std::string& id, const std::string& english, float size) {
    engine::Image* panel = Panel(parent, name, place, kDisabled);
    return menus::LocalText(panel->Owner(), "Text", Place::Fill(6), id, english, size, menus::kMuted);
}

engine::Label* PriceText(engine::SceneObject& parent, const std::string& name, const Place& place,
                         engine::Color color, float size) {
    engine::Label* label = Text(parent, name, place, "", size, color);
    label->bold = true;
    return label;
}

void Part(engine::SceneObject& root, const char* name, glm::vec2 min, glm::vec2 max, const char* color) {
    Panel(root, name, {min, max, {0, 0}, {0, 0}}, Color::FromHex(color))->raycastTarget = false;
}

void FillHolder(engine::SceneObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
}

SyncedText* Synced(engine::Label& label) {
    auto* synced = label.Owner().AddComponent<SyncedText>();
    // The label is appended to a list, so a caller can add further labels later, as the tier
    // button does for its second state.
    synced->texts.emplace_back(&label);
    return synced;
}

void PlaceSectionBody(engine::SceneObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    // With a centred pivot this leaves 30 free at each side, 170 above (95 + 75) and 20 below (95
    // - 75).
    rt->SetSizeDelta({-60, -190});
    rt->SetAnchoredPosition({0, -75});
}

engine::HorizontalLayoutGroup* Row(engine::SceneObject& o, float spacing, engine::TextAnchor alignment) {
    auto* row = o.AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(spacing);
    row->SetChildControl(false, false);
    row->SetChildForceExpand(false, false);
    row->SetChildAlignment(alignment);
    return row;
}

engine::ScrollView* SidewaysList(engine::SceneObject& parent, const Place& contentPlace, float spacing,
                                 engine::TextAnchor alignment) {
    engine::SceneObject& view = Element(parent, "Viewport", Place::Fill())->Owner();
    view.AddComponent<engine::RectClip>();
    // Fully transparent but still a raycast target, so a drag that starts in a gap between the
    // children also reaches the list. It is made before the content, so the children lie over it
    // and get their own presses.
    Panel(view, "Hit Area", Place::Fill(), engine::Color{0, 0, 0, 0});  // takes the drags
    engine::RectTransform* content = Element(view, "Content", contentPlace);
    Row(content->Owner(), spacing, alignment);
    auto* scroll = view.AddComponent<engine::ScrollView>();
    scroll->content = content;
    scroll->vertical = false;
    return scroll;
}

}  // namespace content::shops
