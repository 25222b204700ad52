#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"

// The weapon shop: an entry per weapon line of the catalogue, in catalogue order.
class WeaponShoppingUI : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_container;
    engine::Template m_weaponUI;  // a WeaponPurchaserUI

    void OnFirstTick() override { Setup(); }
    void Setup();

private:
    bool hasEvents = false;
};
