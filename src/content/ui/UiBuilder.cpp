/*
 * Makes the UI's basic elements and combines them into widgets. Element creates the child object
 * and places its RectTransform; Panel and Text add a graphic to it, and the button, slider and
 * dropdown are put together from those. Each widget's main component sits on its outermost object
 * and is given pointers to the child parts it drives. The returned pointers refer to components on
 * objects created under the given parent, so callers go on configuring them in place.
 */
#include "content/ui/UiBuilder.h"

#include "app/audio/DropdownAudio.h"
#include "app/audio/SliderAudio.h"
#include "platform/audio/AudioClips.h"

#include "platform/ui/Shadow.h"
#include "platform/ui/widgets/Dropdown.h"
#include "platform/ui/widgets/LocalizedDropdown.h"
#include "platform/ui/widgets/Slider.h"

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
    // An empty function is left out, because calling an empty std::function throws
    // std::bad_function_call. Callers may pass {} and add their own listener to the returned
    // button.
    if (onClick) button->onClick.AddPersistentListener(std::move(onClick));
    Text(background->Owner(), "Label", Place::Fill(), text, 30.0f);
    return button;
}

engine::Slider* SliderWidget(engine::SceneObject& parent, const std::string& name, const Place& place,
                             engine::Color track, engine::Color fill) {
    engine::Image* back = Panel(parent, name, place, engine::Color{0, 0, 0, 0});  // the pointer's area
    auto* slider = back->Owner().AddComponent<engine::Slider>();
    engine::Image* line = Panel(back->Owner(), "Track", {{0, 0.5f}, {1, 0.5f}, {0, 0}, {-40, 14}}, track);
    // Track and fill let the pointer through, so that it reaches the transparent panel behind
    // them, which covers the slider's whole height and not just the 14 of the line.
    line->raycastTarget = false;
    engine::Image* filled = Panel(line->Owner(), "Fill", Place::Fill(), fill);
    filled->raycastTarget = false;
    slider->fillRect = filled->Rect();
    // The area is 40 narrower than the slider, 20 at each side, which is half the handle's width.
    // Placed at the area's left end, the 40 wide handle therefore ends flush with the slider's
    // edge instead of sticking out. Keep the two numbers equal when resizing the handle.
    engine::RectTransform* area = Element(back->Owner(), "Handle Area", {{0, 0}, {1, 1}, {0, 0}, {-40, 0}});
    engine::Image* handle =
        Panel(area->Owner(), "Handle", {{0, 0}, {0, 1}, {0, 0}, {40, -8}}, engine::Color::White());
    auto* shadow = handle->Owner().AddComponent<engine::Shadow>();
    shadow->effectDistance = {2, -2};
    slider->handleRect = handle->Rect();
    slider->targetGraphic = handle;
    back->Owner().AddComponent<Utilities::UI::Audio::SliderAudio>()->slider = slider;
    return slider;
}

engine::Dropdown* DropdownWidget(engine::SceneObject& parent, const std::string& name, const Place& place,
                                 engine::Color color) {
    engine::Image* back = Panel(parent, name, place, color);
    auto* dropdown = back->Owner().AddComponent<engine::Dropdown>();
    dropdown->targetGraphic = back;
    // Shrinking by 80 and shifting 20 to the left insets the caption by 20 on the left and 60 on
    // the right. The arrow covers the span from 16 to 56 from the right edge, so the text area
    // stops 4 short of it.
    dropdown->captionText = Text(back->Owner(), "Caption", {{0, 0}, {1, 1}, {-20, 0}, {-80, 0}}, "", 30,
                                 engine::Color::White(), engine::Label::Alignment::MiddleLeft);
    Text(back->Owner(), "Arrow", {{1, 0.5f}, {1, 0.5f}, {-36, 0}, {40, 40}}, "\u25BE", 34);
    back->Owner().AddComponent<engine::LocalizedDropdown>();
    auto* audio = back->Owner().AddComponent<Utilities::UI::Audio::DropdownAudio>();
    audio->dropdown = dropdown;
    audio->changeSound.clip = engine::AudioClips::Load("Sounds/UI/Select");
    audio->openSound.clip = engine::AudioClips::Load("Sounds/UI/Click");
    return dropdown;
}

engine::LocalizedLabel* Localize(engine::Label& label, const std::string& textId) {
    auto* localized = label.Owner().AddComponent<engine::LocalizedLabel>();
    // The label and its fallback are set before the id, so both are in place when SetId runs. The
    // fallback is the text at this moment; label text assigned later does not change it.
    localized->label = &label;
    localized->fallback = label.text;
    localized->SetId(textId);
    return localized;
}

}  // namespace content::uikit
