#pragma once

namespace engine {

class RectTransform;

// Layout rebuilds on demand, for code that reads positions right after changing a layout.
class LayoutPass {
public:
    // Rebuilds the layout groups of `rect` and of everything below it now, outer groups first.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // The layout group on `rect`'s object is rebuilt before the next hit test or drawing.
    static void MarkLayoutForRebuild(RectTransform& rect);
};

}  // namespace engine
