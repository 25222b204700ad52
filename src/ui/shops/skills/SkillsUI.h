#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/ScrollView.h"
#include "ui/shops/skills/SkillTierUI.h"

// The skills screen: the whole tree as a horizontal list of tier panels, opened with the current tier
// centred.
class SkillsUI : public engine::Component {
public:
    engine::Ref<engine::SceneObject> container;
    engine::Template tierTemplate;  // a SkillTierUI
    engine::Ref<engine::ScrollView> m_scroll;
    float spacing = 150.0f;  // between panels
    float offset = 60.0f;    // at each end
    std::vector<engine::Ref<SkillTierUI>> tiersUI;

    void OnFirstTick() override;
    void UpdateScroll();
    void ScrollTo(int tierIndex);
    // The normalised position that centres panel i of n panels w wide in a viewport V wide.
    static float CentredPosition(int i, int n, float w, float V, float spacing, float offset);

private:
    float TierWidth() const;
};
