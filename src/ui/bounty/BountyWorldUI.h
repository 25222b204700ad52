#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class Image;
class LocalizedLabel;
class RectTransform;
}  // namespace engine
class SurvivalWorldInfo;
class SyncedText;
class UIAnimator;

// One world card of the map strip. By its place against the current world it looks passed, current,
// buyable (or too dear) or locked; the next world's card also warns how dangerous that world is for the
// player while the player can afford it. Its button buys the next world.
class BountyWorldUI : public engine::Component {
public:
    engine::Ref<SyncedText> costText;
    engine::Ref<engine::Image> thumbnailImg;
    engine::Ref<engine::LocalizedLabel> titleTranslation;
    engine::Ref<UIAnimator> lockedAnim;
    engine::Ref<UIAnimator> defaultAnim;
    engine::Ref<UIAnimator> selectedAnim;
    engine::Ref<UIAnimator> canPurchaseAnim;
    engine::Ref<UIAnimator> cantPurchaseAnim;
    engine::Ref<engine::Button> purchaseBtn;
    engine::Ref<engine::RectTransform> btnRT;  // where a tutorial's pointer goes
    engine::Ref<UIAnimator> dangerOverlayAnim;
    engine::Ref<engine::Image> dangerOverlayImage;
    engine::Color dangerColor = engine::Color::FromHex("#d08030");
    engine::Color extremeDangerColor = engine::Color::FromHex("#d0403c");
    std::vector<engine::Ref<engine::SceneObject>> dangerLevels;  // one per danger step

    std::shared_ptr<const SurvivalWorldInfo> currentWorld;
    bool purchasing = false;
    engine::Event<> OnPurchase;  // after the world is made current, before it is paid for

    const std::shared_ptr<const SurvivalWorldInfo>& CurrentWorld() const { return currentWorld; }
    // -1 before Setup.
    int32_t Index() const;

    void Setup(std::shared_ptr<const SurvivalWorldInfo> world, std::function<void()> onPurchase);
    // The look by the card's place against the current world `selected`.
    void UpdateUI(int32_t selected);
    // Buys the card's world when it is the next one and the balance covers its price.
    void Purchase();
    void UI_UpdateDangerColor();
    void UI_Default();
    void UI_Current();
    void UI_Locked();
    void UI_CanPurchase();
    void UI_CantPurchase();

private:
    void HandleMoneyChange();
    void ShowOnly(const engine::Ref<UIAnimator>& shown);
    // A step of the purchase failed: the card can be pressed again and the player is told.
    void StopPurchase(const char* messageId);
};
