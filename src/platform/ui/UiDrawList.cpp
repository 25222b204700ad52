/*
 * Flattens the canvas hierarchies into one list of graphics in drawing order. Build opens a group
 * for each enabled root canvas, and Collect fills it depth-first, opening a further group for a
 * nested canvas that overrides sorting. The groups are then sorted by effective sorting order and
 * written out, with each graphic's index in its group as its depth.
 */
#include "platform/ui/UiDrawList.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectClip.h"

namespace engine {

namespace {
struct Group {
    Canvas* canvas;
    std::vector<std::pair<Graphic*, std::optional<Rect>>> graphics;
};

// The group is passed as an index because push_back may move the vector's storage, which would
// leave a reference to a group dangling.
void Collect(SceneObject& o, size_t group, std::vector<Group>& groups, bool isGroupRoot,
             std::optional<Rect> clip) {
    if (!o.ActiveInHierarchy() || o.IsBeingDestroyed()) return;
    if (auto* canvas = o.GetComponent<Canvas>()) {
        if (!canvas->Enabled()) return;
        if (!isGroupRoot && canvas->overrideSorting) {
            groups.push_back({canvas, {}});
            // Visits the same object again as a group root; without that flag the canvas would
            // open new groups without end.
            Collect(o, groups.size() - 1, groups, true, clip);
            return;
        }
    }
    if (auto* mask = o.GetComponent<RectClip>(); mask && mask->IsActiveAndEnabled())
        clip = RectClip::Intersect(clip, mask->ScreenRect());
    // Gathered after the mask has narrowed the clip, so a mask also clips graphics on its own
    // object.
    for (Graphic* g : o.GetComponents<Graphic>()) {
        if (g->IsActiveAndEnabled()) groups[group].graphics.emplace_back(g, clip);
    }
    for (size_t i = 0; i < o.ChildCount(); ++i)
        Collect(*o.Child(i), group, groups, false, clip);
}
}  // namespace

std::vector<UiDrawList::Item> UiDrawList::Build() {
    std::vector<Group> groups;
    for (Canvas* canvas : Canvas::Active()) {
        if (!canvas->IsRootCanvas() || !canvas->Enabled()) continue;
        groups.push_back({canvas, {}});
        Collect(canvas->Owner(), groups.size() - 1, groups, true, std::nullopt);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        return a.canvas->EffectiveSortingOrder() < b.canvas->EffectiveSortingOrder();
    });
    std::vector<Item> items;
    for (const Group& g : groups) {
        const int order = g.canvas->EffectiveSortingOrder();
        for (size_t i = 0; i < g.graphics.size(); ++i)
            items.push_back({g.graphics[i].first, order, static_cast<int>(i), g.graphics[i].second});
    }
    return items;
}

}  // namespace engine
