#pragma once
#include <cstdint>

#include "meta/survival/SurvivalManagerData.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine
class SurvivalWorldInfo;
class SyncedText;
class UIAnimator;
class UIWidthAnimation;
class WorldSelectorUIManager;

// One world button of the survival map: selected while its world is shown, else unlocked or locked by
// the furthest level reached, with a marker on the current level's world. Only the current world and
// those before it can be opened.
class WorldSelectorUI : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<UIAnimator> m_unlockedAnim;
    engine::Ref<UIAnimator> m_selectedAnim;
    engine::Ref<UIAnimator> m_lockedAnim;
    engine::Ref<UIAnimator> m_currentAnim;
    engine::Ref<UIWidthAnimation> m_widthAnimation;
    engine::Ref<SyncedText> m_text;

    engine::Event<const SurvivalWorldInfo&> OnChange;
    Survival::SurvivalManagerData data;
    const SurvivalWorldInfo* world = nullptr;
    engine::Ref<WorldSelectorUIManager> manager;

    bool IsUnlocked() const;
    bool IsCurrent() const;
    bool IsVisualizing() const;

    void Setup(WorldSelectorUIManager& owner, const SurvivalWorldInfo& shown,
               const Survival::SurvivalManagerData& record, engine::RectTransform* layout);
    void UpdateUI(const Survival::SurvivalManagerData& record);
    void HandleVisualizingWorldChange(int32_t old, int32_t now, const Survival::SurvivalManagerData& record);

private:
    void HandleClick();
    bool wired_ = false;
};
