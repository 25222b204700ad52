#pragma once
#include <string>
#include <vector>

#include "platform/core/DataAsset.h"
#include "platform/services/IStore.h"

namespace engine::services {

// One product as the shipped list describes it.
struct StoreProductInfo {
    std::string id;
    std::string title;
    std::string priceText;
    double price = 0.0;
    std::string currency;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("title", title);
        v("priceText", priceText);
        v("price", price);
        v("currency", currency);
    }
    StoreProduct Product() const { return {id, title, priceText, price, currency}; }
};

// The products the local store sells, shipped with the game.
class StoreProducts : public DataAsset {
public:
    static constexpr const char* AssetPath = "Data/Services/StoreProducts";
    std::vector<StoreProductInfo> products;

    template <class V>
    void Fields(V& v) {
        v("products", products);
        DataAsset::Fields(v);
    }
    // Registers the asset class (once per process).
    static void Register();
};

}  // namespace engine::services
