#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace Utilities::UI {

// Pushes stacked elements (toasts) apart: after each frame, an element overlapping the one below it in
// the list moves up by the difference of their anchored heights.
class PreventUIOverlaping : public engine::Component {
public:
    // Orders two rectangles by the bottom edge of their world rectangles.
    struct Sorter {
        bool operator()(const engine::Ref<engine::RectTransform>& a,
                        const engine::Ref<engine::RectTransform>& b) const;
    };

    const std::vector<engine::Ref<engine::RectTransform>>& Elements() const { return elements_; }
    void Add(engine::RectTransform& rect);
    void Remove(engine::RectTransform& rect);
    void Sort();

    void OnCreated() override { Sort(); }
    void LateTick() override;

private:
    static void Fix(engine::RectTransform& a, engine::RectTransform& b);
    std::vector<engine::Ref<engine::RectTransform>> elements_;
};

}  // namespace Utilities::UI
