#pragma once
#include "content/ui/MenuLook.h"
#include "content/ui/UiBuilder.h"

// The UI demo's colours (a lighter panel and button than the game's menus) and the placement its pages
// share.
namespace devtools::demo {

using content::menus::kAccent;
using content::menus::kMuted;
using content::menus::kText;
inline const engine::Color kPanel = engine::Color::FromHex("#22303f");
inline const engine::Color kButton = engine::Color::FromHex("#3b5a78");

// Top-left placement inside a parent, y measured downwards from its top edge.
inline content::uikit::Place TopLeft(glm::vec2 at, glm::vec2 size) {
    return {{0, 1}, {0, 1}, {at.x, -at.y}, size, {0, 1}};
}

}  // namespace devtools::demo
