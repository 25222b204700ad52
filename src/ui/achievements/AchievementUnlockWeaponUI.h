#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine
class UIAnimator;
class WeaponContainerAsset;

// The popup of the weapons an achievement unlocked: the popup shows, then each weapon's slot 0.2 s
// after the one before, then its accept button, which hides it all. While it is in use, another
// unlock shows nothing.
class AchievementUnlockWeaponUI : public engine::Component {
public:
    struct ItemUI {
        engine::Ref<engine::Image> icon;  // holds the weapon's icon
        engine::Ref<engine::RectTransform> container;
        engine::Ref<UIAnimator> anim;
    };
    static constexpr float kSingleSize = 500.0f;
    static constexpr float kSeveralSize = 400.0f;

    engine::Ref<UIAnimator> showAnim, buttonAnim;
    engine::Ref<engine::Button> acceptBtn;
    std::vector<ItemUI> items;
    float delayBetweenShows = 0.2f;
    bool InUse = false;

    void UI_Initialize(const std::vector<std::shared_ptr<WeaponContainerAsset>>& containers);
    engine::Routine Show();
    engine::Routine Hide();
    void HandleAcceptBtn();
    int32_t WeaponsAmount() const { return weaponsAmount; }

    void OnDeactivated() override;

private:
    bool initialized = false;
    int32_t weaponsAmount = 0;
    float animDelay = 0.0f;
    engine::RoutineHandle hideRoutine;
};
