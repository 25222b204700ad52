/*
 * Keeps a list of rectangles ordered by their world bottom edges and, on each late tick, walks it
 * from the lowest up, testing neighbours only. When a pair overlaps, the upper one is moved before
 * the next pair is tested. The order is renewed on creation, on Add and by Sort, not by the tick.
 */
#include "ui/layout/PreventUIOverlaping.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"
#include "ui/layout/UIHelper.h"

namespace Utilities::UI {

bool PreventUIOverlaping::Sorter::operator()(const engine::Ref<engine::RectTransform>& a,
                                             const engine::Ref<engine::RectTransform>& b) const {
    // Gone elements sort first, where the late tick skips them.
    if (!a || !b) return !a && b;
    // Strict comparison, as std::stable_sort requires; equal edges keep their list order.
    return UIHelper::WorldRect(*a).y < UIHelper::WorldRect(*b).y;
}

void PreventUIOverlaping::Add(engine::RectTransform& rect) {
    elements_.emplace_back(&rect);
    Sort();
}

void PreventUIOverlaping::Remove(engine::RectTransform& rect) {
    std::erase_if(elements_, [&](const engine::Ref<engine::RectTransform>& r) { return r.Get() == &rect; });
}

void PreventUIOverlaping::Sort() {
    std::stable_sort(elements_.begin(), elements_.end(), Sorter{});
}

void PreventUIOverlaping::LateTick() {
    // Written as i + 1 < size because size() - 1 would wrap around on an empty list.
    for (size_t i = 0; i + 1 < elements_.size(); ++i) {
        engine::RectTransform* a = elements_[i].Get();
        engine::RectTransform* b = elements_[i + 1].Get();
        if (a && b && UIHelper::Overlaps(*a, *b)) Fix(*a, *b);
    }
}

void PreventUIOverlaping::Fix(engine::RectTransform& a, engine::RectTransform& b) {
    const glm::vec2 pb = b.AnchoredPosition();
    // Doubles the anchored gap: with a at 100 and b at 130, b goes to 160.
    b.SetAnchoredPosition({pb.x, pb.y + (pb.y - a.AnchoredPosition().y)});
}

}  // namespace Utilities::UI
