#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DataAsset.h"
#include "progression/purchasable/PurchasableLevelBase.h"
#include "progression/skins/SkinInfo.h"
#include "progression/skins/SkinStyleAsset.h"

// One line of skins bought level after level with gems; the starter line is "skin.default".
class SkinsPurchasableInfo : public engine::DataAsset {
public:
    // One level of the line is one skin. Skins have no money price; ownership of the levels lives in
    // the "skins" record, not in one-shot purchases.
    class SkinPurchasableLevelBase : public Utilities::Shopping::PurchasableLevelBase {
    public:
        int32_t premiumCost = -1;  // -1: no gems price
        std::string skinOnDemand;  // the path of the same skin, loaded when asked for
        engine::AssetRef<SkinStyleAsset> style;
        engine::AssetRef<SkinInfo> skin;

        std::string Id() const override { return skin ? skin->id : std::string(); }
        mpz_class Cost() const override { return -1; }
        int32_t PremiumCost() const override { return premiumCost; }
        Utilities::Shopping::PurchasableSaver* Saver() override { return nullptr; }

        // Loads the skin that skinOnDemand names on a later frame.
        void LoadSkin(std::function<void(std::shared_ptr<SkinInfo>)> onDone,
                      std::function<void(const std::string&)> onError = {}) const;

        template <class V>
        void Fields(V& v) {
            v("premiumCost", premiumCost);
            v("skinOnDemand", skinOnDemand);
            v("style", style);
            v("skin", skin);
        }
    };

    std::string id;
    bool canBeFeatured = false;
    std::vector<std::shared_ptr<SkinPurchasableLevelBase>> skins;

    // The levels in order, each linked to its neighbours (its LevelIndex is its position).
    std::vector<std::shared_ptr<Utilities::Shopping::PurchasableLevelBase>> GetPurchasables() const;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("canBeFeatured", canBeFeatured);
        v("skins", skins);
        DataAsset::Fields(v);
    }
};
