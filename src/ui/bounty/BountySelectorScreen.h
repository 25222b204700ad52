#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "app/audio/ClipInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"

class BountyAsset;
class BountySelectorUI;
class UIAnimator;

// The offer screen before a bounty match: one card per offer. The first card clicked is chosen (it
// becomes the current bounty with its tries); a second click, on any card, does nothing. One second
// later the screen hides and reports the choice.
class BountySelectorScreen : public engine::Component {
public:
    Utilities::Audio::ClipInfo openSFX, closeSFX, selectSFX;  // closeSFX is not played
    engine::Ref<UIAnimator> anim;
    engine::Ref<engine::SceneObject> container;
    engine::Template cardTemplate;
    bool bountySelected = false;
    engine::Event<std::shared_ptr<BountyAsset>> OnBountySelected;
    std::vector<engine::Ref<BountySelectorUI>> selectors;
    engine::Event<> OnSetup;  // the cards exist

    void Setup(const std::vector<std::shared_ptr<BountyAsset>>& bounties,
               std::function<void(std::shared_ptr<BountyAsset>)> onSelected);
    void HandleSelection(std::shared_ptr<BountyAsset> bounty);
};
