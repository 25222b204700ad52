/*
 * Links the line and level data to what the skin screens draw, through three stateless helpers
 * that accept null input.
 */
#include "ui/shops/skins/SkinPicture.h"

#include "app/Helper.h"
#include "progression/skins/SkinsPurchasableInfo.h"
#include "progression/skins/SkinsUserManager.h"

namespace shops::skins {

std::shared_ptr<SkinInfo> SkinOf(const Utilities::Shopping::PurchasableLevelContainer::Level& level) {
    // The cast gives null for a null level as well as for a level of another kind, so callers get
    // no skin in both cases.
    auto skinLevel = std::dynamic_pointer_cast<SkinsPurchasableInfo::SkinPurchasableLevelBase>(level);
    return skinLevel ? skinLevel->skin.asset : nullptr;
}

bool Belongs(const std::shared_ptr<SkinInfo>& skin,
             const std::shared_ptr<Utilities::Shopping::PurchasableLevelContainer>& container) {
    if (!skin || !container) return false;
    // Compares pointers, not ids, so the container passed in must be the very object the manager
    // returns.
    return SkinsUserManager::Instance().PurchaseManager.FindItem(skin->id).first == container;
}

void ShowPicture(engine::SceneObject* holder, const std::shared_ptr<SkinInfo>& skin,
                 SkinInfo::ThumbnailType type) {
    if (!holder) return;
    // Cleared before the thumbnail is looked up, so a skin without one leaves no picture of the
    // previous skin behind.
    Utilities::Helper::DestroyAllChildren(*holder);
    const engine::Template* thumbnail = skin ? skin->GetThumbnail(type) : nullptr;
    if (thumbnail && *thumbnail) Utilities::Helper::CreateChild(holder, "Picture", *thumbnail);
}

}  // namespace shops::skins
