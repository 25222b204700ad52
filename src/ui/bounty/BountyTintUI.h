#pragma once
#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {
class Graphic;
class Label;
}  // namespace engine
class BountyAsset;
class BountySelectorUI;

// Colours an offer card by how dangerous its bounty is for the player as the player stands: rating 2
// the medium tint, 3 or more the danger tint, anything else the default one. A card re-tints when it
// gets another bounty and when the player's values change.
class BountyTintUI : public engine::Component {
public:
    struct Tint {
        engine::Color backgroundColor;
        engine::Color backgroundMaterial;  // the material stands for a second colour laid over the card
        engine::Color textColor;
        engine::Color dividerColor;
        engine::Color dangerColor;
        engine::Color acceptedTextColor;
        engine::Color imageColor;
    };

    Tint defaultTint, dangerTint, mediumTint;
    engine::Ref<BountySelectorUI> ui;
    engine::Ref<engine::Graphic> background;
    std::vector<engine::Ref<engine::Label>> texts;
    engine::Ref<engine::Label> acceptedText;
    std::vector<engine::Ref<engine::Graphic>> dividers;
    engine::Ref<engine::Graphic> image;
    engine::Ref<engine::SceneObject> tintDifficulty;  // every graphic under it takes dangerColor

    void OnCreated() override;
    void OnRemoved() override;
    void SetTint();
    const Tint& GetTint(int difficulty) const;

private:
    void Apply(const Tint& tint);
    engine::Subscription playerChanged_;
};
