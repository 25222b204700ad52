#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Ref.h"
#include "platform/services/IStore.h"
#include "platform/services/OutcomeQueue.h"
#include "platform/services/PaymentOverlay.h"

namespace engine::services {

// The app store on the desktop: a purchase opens a payment sheet over the game that names the product
// and its price, with Pay and Cancel. Pay completes the purchase `answerFrames` frames later with a new
// purchase id; Cancel fails it as cancelled by the player. Headless nobody is there to press, so the
// sheet pays by itself after `headlessFrames` frames. A script can make the next payments fail, be
// cancelled or wait (pending, completed `pendingFrames` frames later).
class LocalStore : public IStore, public std::enable_shared_from_this<LocalStore> {
public:
    struct Outcome {
        enum class Result { Failure, Cancel, Pending };
        Result result = Result::Failure;
        std::string product;  // empty: any product
        int times = 1;
    };
    struct Settings {
        int answerFrames = 1;
        int headlessFrames = 30;
        int pendingFrames = 120;
    };

    explicit LocalStore(std::vector<StoreProduct> products);
    // The products of the shipped list "Data/Services/StoreProducts"; none (logged) without it.
    static std::vector<StoreProduct> ShippedProducts();

    void AddOutcome(Outcome outcome) { outcomes_.Add(std::move(outcome)); }
    Settings& GetSettings() { return settings_; }
    // {"products": [{"id": "...", "title": "...", "priceText": "0,99 €", "price": 0.99, "currency":
    // "EUR"}], "answerFrames": 1, "headlessFrames": 30, "pendingFrames": 120, "outcomes": [{"result":
    // "failure" | "cancel" | "pending", "product": "...", "times": 1}]}; every member optional, a product
    // list replaces the shipped one. Throws std::invalid_argument naming what is wrong.
    void Configure(const nlohmann::json& script);

    const std::vector<StoreProduct>& Products() const override { return products_; }
    const StoreProduct* GetProduct(const std::string& id) const override;
    void InitiatePurchase(const std::string& productId) override;
    bool PurchaseInProgress() const override { return inProgress_; }

    // The payment sheet while it is up.
    PaymentOverlay* Overlay() const { return overlay_.Get(); }
    int CompletedCount() const { return completed_; }

private:
    void Pay(const StoreProduct& product);
    void Fail(const StoreProduct& product, PurchaseFailureReason reason, int frames);
    void Complete(const StoreProduct& product, int frames);

    std::vector<StoreProduct> products_;
    Settings settings_;
    OutcomeQueue<Outcome> outcomes_;
    bool inProgress_ = false;
    int completed_ = 0;
    Ref<PaymentOverlay> overlay_;
};

}  // namespace engine::services
