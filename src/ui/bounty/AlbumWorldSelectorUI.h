#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class Image;
class LocalizedLabel;
}  // namespace engine
class SurvivalWorldInfo;
class UIAnimator;

// One world button above the album: locked until the player reached the world, selected while it is the
// album's world. A click on an unlocked, unselected button makes its world the album's.
class AlbumWorldSelectorUI : public engine::Component {
public:
    engine::Ref<engine::Image> thumbnail;
    engine::Ref<engine::LocalizedLabel> nameLoc;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<UIAnimator> m_defaultAnim;
    engine::Ref<UIAnimator> m_selectedAnim;
    engine::Ref<UIAnimator> m_lockedAnim;
    std::shared_ptr<SurvivalWorldInfo> world;
    bool selecting = false;
    bool isSelected = false;
    bool isUnlocked = false;

    int32_t WorldIndex() const;
    void Setup(std::shared_ptr<SurvivalWorldInfo> shown);
    void UI_Update();
    void HandleClick();
};
