#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/RectTransform.h"

// Small helpers for the screens built in code: an element, a panel, a text and a text button.
namespace engine {
class Dropdown;
class Slider;
}  // namespace engine

namespace content::uikit {

// Where an element sits in its parent: anchors, the pivot's offset from them and the size beyond them.
struct Place {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
    glm::vec2 pivot{0.5f};

    // Centred in the parent at that size.
    static Place Centre(glm::vec2 size, glm::vec2 position = {0, 0}) {
        return {{0.5f, 0.5f}, {0.5f, 0.5f}, position, size};
    }
    // Over the whole parent, inset by `inset` on every side.
    static Place Fill(float inset = 0.0f) { return {{0, 0}, {1, 1}, {0, 0}, {-2 * inset, -2 * inset}}; }
};

engine::RectTransform* Element(engine::SceneObject& parent, const std::string& name, const Place& place);
engine::Image* Panel(engine::SceneObject& parent, const std::string& name, const Place& place,
                     engine::Color color);
engine::Label* Text(engine::SceneObject& parent, const std::string& name, const Place& place,
                    const std::string& text, float size, engine::Color color = engine::Color::White(),
                    engine::Label::Alignment alignment = engine::Label::Alignment::MiddleCenter);
// A coloured button with a centred label; `onClick` is wired as the designer's listener.
engine::Button* TextButton(engine::SceneObject& parent, const std::string& name, const Place& place,
                           const std::string& text, engine::Color color, std::function<void()> onClick);

// A horizontal slider: a track, its fill and a round handle.
engine::Slider* SliderWidget(engine::SceneObject& parent, const std::string& name, const Place& place,
                             engine::Color track, engine::Color fill);
// A dropdown showing its chosen option, with an arrow; its options come from a LocalizedDropdown on it.
engine::Dropdown* DropdownWidget(engine::SceneObject& parent, const std::string& name, const Place& place,
                                 engine::Color color);

// Keeps the label showing the translation of `textId` (its present text is the fallback).
engine::LocalizedLabel* Localize(engine::Label& label, const std::string& textId);

}  // namespace content::uikit
