/*
 * Ties a button, a picture holder and three looks to one level of a skin line. Setup supplies the
 * line and the level; the flags are kept up by its event handlers and are only read from outside.
 */
#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "progression/purchasable/PurchasableLevelContainer.h"
#include "ui/UIAnimator.h"

class SkinInfo;

// One level of the current skin line: locked until owned, then selectable; lit while it is current.
class SkinLevelSelectorUI : public engine::Component {
public:
    engine::Ref<UIAnimator> m_lockedAnim, m_selectedAnim, m_purchasedAnim;
    engine::Ref<engine::Button> m_selectSkinBtn;
    engine::Ref<engine::SceneObject> m_image;  // holds the picture
    std::shared_ptr<Utilities::Shopping::PurchasableLevelContainer> container;
    Utilities::Shopping::PurchasableLevelContainer::Level skin;

    bool IsPurchased() const { return isPurchased; }
    bool IsSelected() const { return isSelected; }

    void Setup(std::shared_ptr<Utilities::Shopping::PurchasableLevelContainer> container,
               Utilities::Shopping::PurchasableLevelContainer::Level level);
    void SelectSkin();

private:
    // Takes the id and level of an ownership event, but Setup also calls it with the selector's
    // own values to get the first reading.
    void EvaluateOwnership(const std::string& containerId, int32_t levelIndex);
    void Looks();

    // Set from the saver's answer, and cleared when the line is removed.
    bool isPurchased = false;
    bool isSelected = false;
};
