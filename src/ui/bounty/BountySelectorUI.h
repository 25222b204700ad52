#pragma once
#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"

namespace engine {
class Button;
class Image;
class Label;
class LocalizedLabel;
class RectTransform;
}  // namespace engine
class BountyAsset;
class UIAnimator;

// One offer card: the bounty's portrait and name, its price (the money it pays this player), one icon
// per fame point and per difficulty step, and a badge while the bounty was never beaten.
class BountySelectorUI : public engine::Component {
public:
    engine::Ref<engine::Label> priceText;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::SceneObject> newTextContainer;
    engine::Template famePointsTemplate;
    engine::Template difficultyTemplate;
    engine::Ref<engine::Image> thumbnail;
    engine::Ref<engine::LocalizedLabel> nameLoc;  // the enemy's name under the portrait
    engine::Ref<engine::SceneObject> famePointsContainer;
    engine::Ref<engine::SceneObject> difficultyContainer;
    engine::Ref<UIAnimator> selectedAnim;
    engine::Ref<UIAnimator> openAnim;
    engine::Ref<engine::RectTransform> connectTo;
    bool alwaysOpen = false;
    engine::Event<std::shared_ptr<BountyAsset>> OnBountySet;
    std::shared_ptr<BountyAsset> bounty;

    // Fills the card; `handleSelect` runs on each click of its button.
    void Setup(std::shared_ptr<BountyAsset> shown, std::function<void()> handleSelect);
};
