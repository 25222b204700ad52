#pragma once
#include <optional>
#include <vector>

#include "platform/core/Screen.h"

namespace engine {

class Graphic;

// The graphics of the active canvases in drawing order: canvases by sorting order (equal orders in the
// order they became active), and in each the hierarchy depth-first, so later items lie in front. Hit
// tests walk it from the back.
class UiDrawList {
public:
    struct Item {
        Graphic* graphic;
        int sortingOrder;
        int depth;                // position in its canvas's drawing
        std::optional<Rect> clip;  // screen rectangle of the masks above it
    };
    static std::vector<Item> Build();
};

}  // namespace engine
