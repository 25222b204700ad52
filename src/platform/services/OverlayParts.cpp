/*
 * Assembles the scene objects of a full-screen overlay from code. OpenRoot makes the canvas and
 * its backdrop, Place creates a child with its rectangle, and AddText and AddButton build on
 * Place. Callers hang their own pieces under the returned objects.
 */
#include "platform/services/OverlayParts.h"

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace engine::services::overlay {

namespace {
constexpr int kAboveEverything = 30000;
}

SceneObject* OpenRoot(const char* name, Color backdrop) {
    auto* root = SceneObject::Create(name);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->referenceResolution = {1920, 1080};
    canvas->sortingOrder = kAboveEverything;
    root->AddComponent<RectTransform>();
    // Buttons need an event system to receive presses; one that is already current is reused
    // rather than doubled.
    if (!EventSystem::Current()) root->AddComponent<EventSystem>();
    // The backdrop takes every press, so nothing of the game below can be touched meanwhile.
    Place(*root, "Backdrop", {0, 0}, {1, 1}, {0, 0}, {0, 0})->Owner().AddComponent<Image>()->color = backdrop;
    Engine::KeepAcrossScenes(*root);
    return root;
}

// With equal anchors `size` is the full width and height; with anchors spanning the parent it is
// added to the parent's size, so the backdrop's {0, 0} fills the canvas.
RectTransform* Place(SceneObject& parent, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                     glm::vec2 position, glm::vec2 size) {
    auto* object = SceneObject::Create(name, &parent);
    auto* rt = object->AddComponent<RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Label* AddText(SceneObject& parent, const char* name, glm::vec2 position, glm::vec2 size, float fontSize) {
    auto* label =
        Place(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size)->Owner().AddComponent<Label>();
    label->fontSize = fontSize;
    label->color = Color::White();
    return label;
}

// The image is both the button's face and the parent of its text, which has the same size and no
// offset and so stays centred.
Button* AddButton(SceneObject& parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                  Color color, const char* text, Color textColor, float fontSize) {
    auto* image = Place(parent, name, anchor, anchor, position, size)->Owner().AddComponent<Image>();
    image->color = color;
    auto* button = image->Owner().AddComponent<Button>();
    button->targetGraphic = image;
    Label* label = AddText(image->Owner(), "Text", {0, 0}, size, fontSize);
    label->text = text;
    label->color = textColor;
    return button;
}

}  // namespace engine::services::overlay
