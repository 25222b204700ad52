#include "content/ui/UiBuilder.h"

#include "platform/ui/Shadow.h"

namespace content::uikit {

engine::RectTransform* Element(engine::SceneObject& parent, const std::string& name, const Place& place) {
    auto* object = engine::SceneObject::Create(name, &parent);
    auto* rt = object->AddComponent<engine::RectTransform>();
    rt->SetAnchors(place.anchorMin, place.anchorMax);
    rt->SetPivot(place.pivot);
    rt->SetSizeDelta(place.size);
    rt->SetAnchoredPosition(place.position);
    return rt;
}

engine::Image* Panel(engine::SceneObject& parent, const std::string& name, const Place& place,
                     engine::Color color) {
    auto* image = Element(parent, name, place)->Owner().AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Label* Text(engine::SceneObject& parent, const std::string& name, const Place& place,
                    const std::string& text, float size, engine::Color color,
                    engine::Label::Alignment alignment) {
    auto* label = Element(parent, name, place)->Owner().AddComponent<engine::Label>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = alignment;
    return label;
}

engine::Button* TextButton(engine::SceneObject& parent, const std::string& name, const Place& place,
                           const std::string& text, engine::Color color, std::function<void()> onClick) {
    engine::Image* background = Panel(parent, name, place, color);
    auto* shadow = background->Owner().AddComponent<engine::Shadow>();
    shadow->effectDistance = {3, -3};
    auto* button = background->Owner().AddComponent<engine::Button>();
    button->targetGraphic = background;
    if (onClick) button->onClick.AddPersistentListener(std::move(onClick));
    Text(background->Owner(), "Label", Place::Fill(), text, 30.0f);
    return button;
}

engine::LocalizedLabel* Localize(engine::Label& label, const std::string& textId) {
    auto* localized = label.Owner().AddComponent<engine::LocalizedLabel>();
    localized->label = &label;
    localized->fallback = label.text;
    localized->SetId(textId);
    return localized;
}

}  // namespace content::uikit
