/*
 * Builds the row of tier panels, sizes the scroll content to fit and scrolls to the current tier.
 * The panels have to exist first, because both the width and the scroll position are computed from
 * tiersUI.
 */
#include "ui/shops/skills/SkillsUI.h"

#include <algorithm>

#include "app/Helper.h"
#include "progression/skills/SkillsManager.h"

void SkillsUI::OnFirstTick() {
    const SkillTreeAsset& tree = SkillsManager::Instance().Tree();
    for (const auto& tier : tree.tiers) {
        auto* panel = Utilities::Helper::CreateFromTemplate<SkillTierUI>(container.Get(), tierTemplate,
                                                                         tierTemplate.Name());
        if (!panel) continue;
        tiersUI.emplace_back(panel);
        panel->Setup(tier.get());
    }
    // The list is as long as its panels with their gaps and margins.
    if (m_scroll && m_scroll->content) {
        const int n = static_cast<int>(tiersUI.size());
        // Three panels 400 wide with the default gaps need 2 * 60 + 3 * 400 + 2 * 150 = 1620. The
        // max keeps an empty list from counting a negative gap.
        m_scroll->content->SetSizeWithCurrentAnchors(
            engine::RectTransform::Axis::Horizontal,
            2 * offset + n * TierWidth() + spacing * std::max(0, n - 1));
    }
    UpdateScroll();
}

void SkillsUI::UpdateScroll() {
    engine::Ref<SkillsUI> self(this);
    SkillsManager::Instance().GetCurrentTier(
        [self](const SkillTierAsset* current) {
            if (self && current) self->ScrollTo(current->Index());
        },
        {});
}

float SkillsUI::CentredPosition(int i, int n, float w, float V, float spacing, float offset) {
    // The range is how far the content can scroll; when it all fits, the position is 0. For n = 4,
    // w = 400, V = 1000 and the default gaps it is 1170. Panel 1 gives 310 / 1170, about 0.26,
    // while panels 0 and 3 fall outside and clamp to 0 and 1.
    const float range = 2 * offset + w * n + spacing * (n - 1) - V;
    if (range <= 0) return 0.0f;
    return std::clamp((offset + w * (i + 1) + spacing * i - w / 2 - V / 2) / range, 0.0f, 1.0f);
}

// The first panel's width stands for all of them.
float SkillsUI::TierWidth() const {
    if (!tiersUI.empty() && tiersUI.front()) {
        if (auto* rt = tiersUI.front()->Owner().GetComponent<engine::RectTransform>())
            return rt->LocalRect().width;
    }
    return 0.0f;
}

void SkillsUI::ScrollTo(int tierIndex) {
    if (!m_scroll) return;
    const int n = static_cast<int>(tiersUI.size());
    m_scroll->SetHorizontalNormalizedPosition(
        CentredPosition(tierIndex, n, TierWidth(), m_scroll->ViewportSize().x, spacing, offset));
}
