#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DataAsset.h"
#include "progression/skins/SkinInfo.h"
#include "progression/skins/SkinsPurchasableInfo.h"

// The skins catalogue: the skins and the lines they are bought in.
class SkinsDB : public engine::DataAsset {
public:
    static constexpr std::string_view DefaultSkinId = "default_skin";
    static constexpr std::string_view DefaultPurchasableId = "skin.default";

    std::vector<engine::AssetRef<SkinInfo>> list;
    std::vector<engine::AssetRef<SkinsPurchasableInfo>> purchasables;

    // Skin id to skin, built on first use: the list first (a later duplicate id is ignored), then the
    // skins of the lines' levels that the list does not hold.
    const std::map<std::string, std::shared_ptr<SkinInfo>, std::less<>>& DB() const;
    // The skin of that id, or the default skin when the catalogue has no such id (null only for a
    // catalogue without a default skin).
    std::shared_ptr<SkinInfo> Get(std::string_view id) const;

    const std::vector<engine::AssetRef<SkinInfo>>& List() const { return list; }
    const std::vector<engine::AssetRef<SkinsPurchasableInfo>>& Purchasables() const { return purchasables; }

    template <class V>
    void Fields(V& v) {
        v("list", list);
        v("purchasables", purchasables);
        DataAsset::Fields(v);
    }

private:
    mutable std::map<std::string, std::shared_ptr<SkinInfo>, std::less<>> db_;
    mutable bool built_ = false;
};
