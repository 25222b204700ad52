#pragma once
#include <memory>
#include <string>

#include "platform/core/SceneObject.h"
#include "progression/purchasable/PurchasableLevelContainer.h"
#include "progression/skins/SkinInfo.h"

// What the skin screens share: the skin of a line's level, whether a skin belongs to a line, and a
// skin's picture (its thumbnail template) put into a holder.
namespace shops::skins {

std::shared_ptr<SkinInfo> SkinOf(const Utilities::Shopping::PurchasableLevelContainer::Level& level);
// True when the manager finds that line for the skin's id.
bool Belongs(const std::shared_ptr<SkinInfo>& skin,
             const std::shared_ptr<Utilities::Shopping::PurchasableLevelContainer>& container);
// Replaces what the holder shows by the skin's thumbnail of that type; empty without a skin or thumbnail.
void ShowPicture(engine::SceneObject* holder, const std::shared_ptr<SkinInfo>& skin,
                 SkinInfo::ThumbnailType type);

}  // namespace shops::skins
