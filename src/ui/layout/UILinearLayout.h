#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace Utilities::UI {

struct LayoutItem {
    engine::Ref<engine::RectTransform> rt;
    int position = 0;  // the slot along the direction
};

// Places items on a line: item i at spacing * direction * its slot. A change of spacing relays itself.
class UILinearLayout : public engine::Component {
public:
    std::vector<LayoutItem> items;
    glm::vec2 direction{1.0f, 0.0f};
    float spacing = 0.0f;
    engine::Ref<engine::RectTransform> toFrontRT;
    bool toFront = false;
    engine::Event<float, float> OnSpacingChange;  // old and new spacing

    int ItemsCount() const { return static_cast<int>(items.size()); }
    void AddItem(engine::RectTransform& rect);
    void AddItem(engine::RectTransform& rect, int position);
    void RemoveItem(engine::RectTransform& rect);
    void BringToFront(engine::RectTransform& rect);
    void UpdateLayout();

    void OnCreated() override;
    void Tick() override;

private:
    float oldSpacing = -1.0f;
};

}  // namespace Utilities::UI
