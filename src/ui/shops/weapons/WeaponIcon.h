#pragma once
#include <memory>
#include <string>

#include "platform/core/SceneObject.h"
#include "progression/purchasable/PurchasableLevelContainer.h"

class WeaponInfoBase;

// What the weapon screens share: a level's weapon and a weapon's icon put into a holder.
namespace shops::weapons {

// The weapon of a line's level, or null.
std::shared_ptr<WeaponInfoBase> WeaponOf(const Utilities::Shopping::PurchasableLevelContainer::Level& level);
// The template that draws a weapon's icon: "Weapon Icon " + the weapon's icon name.
std::string IconTemplate(const WeaponInfoBase& weapon);
// Replaces what the holder shows by the weapon's icon; empty without a weapon or an icon template.
void ShowIcon(engine::SceneObject* holder, const std::shared_ptr<WeaponInfoBase>& weapon);

}  // namespace shops::weapons
