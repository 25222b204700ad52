#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BuySkinUI;
class SkinsPurchasableInfo;

// Binds a skin card to one skin line of the player's skins at the first tick.
class SkinBuyerTester : public engine::Component {
public:
    engine::Ref<BuySkinUI> ui;
    std::shared_ptr<const SkinsPurchasableInfo> skins;
    // Builder set-up: the card on the same object.
    void OnEditorReset();
    void OnFirstTick() override;
};
