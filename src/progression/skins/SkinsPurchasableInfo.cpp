/*
 * Turns a line's skin levels into a linked chain for the shop and passes on-demand skin loading to
 * the asset database.
 */
#include "progression/skins/SkinsPurchasableInfo.h"

#include <utility>

#include "platform/core/AssetDatabase.h"

void SkinsPurchasableInfo::SkinPurchasableLevelBase::LoadSkin(
    std::function<void(std::shared_ptr<SkinInfo>)> onDone,
    std::function<void(const std::string&)> onError) const {
    engine::AssetDatabase::LoadAsync<SkinInfo>(skinOnDemand, std::move(onDone), std::move(onError));
}

std::vector<std::shared_ptr<Utilities::Shopping::PurchasableLevelBase>>
SkinsPurchasableInfo::GetPurchasables() const {
    std::vector<std::shared_ptr<Utilities::Shopping::PurchasableLevelBase>> out;
    out.reserve(skins.size());
    for (size_t i = 0; i < skins.size(); ++i) {
        // With three levels, i = 0 gets (null, level 1), i = 1 gets (level 0, level 2) and i = 2
        // gets (level 1, null).
        std::shared_ptr<SkinPurchasableLevelBase> previous = i > 0 ? skins[i - 1] : nullptr;
        std::shared_ptr<SkinPurchasableLevelBase> next = i + 1 < skins.size() ? skins[i + 1] : nullptr;
        skins[i]->SetLevel(previous, next);
        out.push_back(skins[i]);
    }
    return out;
}
