/*
 * Runs a local shop in which a purchase goes through a payment overlay and ends in a posted
 * completion or failure. InitiatePurchase checks the product and opens the overlay; paying leads
 * to Pay, which lets a scripted outcome choose between Complete, Fail and a pending notice
 * followed by Complete. inProgress_ is set when the overlay opens and cleared when the final
 * answer is delivered, so one purchase runs at a time. Posted steps and overlay callbacks hold
 * weak pointers and do nothing once the store is gone.
 */
#include "platform/services/LocalStore.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Guid.h"
#include "platform/core/Log.h"
#include "platform/services/EnumNames.h"
#include "platform/services/ServiceScript.h"
#include "platform/services/StoreProducts.h"

namespace engine::services {

namespace {
constexpr EnumNames<PurchaseFailureReason, 8> kReasons{{
    {PurchaseFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    {PurchaseFailureReason::ExistingPurchasePending, "ExistingPurchasePending"},
    {PurchaseFailureReason::ProductUnavailable, "ProductUnavailable"},
    {PurchaseFailureReason::SignatureInvalid, "SignatureInvalid"},
    {PurchaseFailureReason::UserCancelled, "UserCancelled"},
    {PurchaseFailureReason::PaymentDeclined, "PaymentDeclined"},
    {PurchaseFailureReason::DuplicateTransaction, "DuplicateTransaction"},
    {PurchaseFailureReason::Unknown, "Unknown"},
}};
// These are the words a script uses for "result". Configure looks them up here and repeats them in
// its error text, so both must change together.
constexpr EnumNames<LocalStore::Outcome::Result, 3> kResults{{
    {LocalStore::Outcome::Result::Failure, "failure"},
    {LocalStore::Outcome::Result::Cancel, "cancel"},
    {LocalStore::Outcome::Result::Pending, "pending"},
}};
}  // namespace

std::string PurchaseFailureReasonName(PurchaseFailureReason reason) {
    return NameOf(kReasons, reason);
}

// The static flag lets this be called before each load, as ShippedProducts does; only the first
// call registers the type.
void StoreProducts::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    AssetTypes::Register<StoreProducts>("StoreProducts");
}

LocalStore::LocalStore(std::vector<StoreProduct> products) : products_(std::move(products)) {}

std::vector<StoreProduct> LocalStore::ShippedProducts() {
    StoreProducts::Register();
    std::vector<StoreProduct> products;
    try {
        for (const StoreProductInfo& info :
             AssetDatabase::Load<StoreProducts>(StoreProducts::AssetPath)->products)
            products.push_back(info.Product());
    } catch (const std::exception& e) {
        Log::Warning(std::string("The store sells nothing: ") + e.what());
    }
    return products;
}

// Frame counts left out keep their present value, and those below 1 are raised to 1. A "products"
// list replaces the whole range on sale, while "outcomes" are added to the queue.
void LocalStore::Configure(const nlohmann::json& script) {
    settings_.answerFrames = std::max(1, ServiceScript::Int(script, "answerFrames", settings_.answerFrames));
    settings_.headlessFrames =
        std::max(1, ServiceScript::Int(script, "headlessFrames", settings_.headlessFrames));
    settings_.pendingFrames =
        std::max(1, ServiceScript::Int(script, "pendingFrames", settings_.pendingFrames));
    if (auto it = script.find("products"); it != script.end()) {
        if (!it->is_array()) throw std::invalid_argument("\"products\" is not a list");
        // The list is built aside and moved in only when each entry has passed, so a bad product
        // leaves the present range as it was.
        std::vector<StoreProduct> products;
        for (const auto& p : *it) {
            if (!p.is_object()) throw std::invalid_argument("a product is not an object");
            StoreProduct product;
            product.id = ServiceScript::Text(p, "id", "");
            if (product.id.empty()) throw std::invalid_argument("a product has no \"id\"");
            // A product without a title shows its id instead.
            product.title = ServiceScript::Text(p, "title", product.id);
            product.priceText = ServiceScript::Text(p, "priceText", "");
            if (auto price = p.find("price"); price != p.end()) {
                if (!price->is_number() || price->get<double>() < 0)
                    throw std::invalid_argument("the \"price\" of " + product.id + " is not an amount");
                product.price = price->get<double>();
            }
            product.currency = ServiceScript::Text(p, "currency", "");
            products.push_back(std::move(product));
        }
        products_ = std::move(products);
    }
    if (auto it = script.find("outcomes"); it != script.end()) {
        if (!it->is_array()) throw std::invalid_argument("\"outcomes\" is not a list");
        for (const auto& o : *it) {
            if (!o.is_object()) throw std::invalid_argument("a store outcome is not an object");
            Outcome outcome;
            auto result = ValueNamed(kResults, ServiceScript::Text(o, "result", "failure"));
            if (!result)
                throw std::invalid_argument("\"result\" must be one of \"failure\", \"cancel\", \"pending\"");
            outcome.result = *result;
            outcome.product = ServiceScript::Text(o, "product", "");
            outcome.times = ServiceScript::Int(o, "times", 1);
            outcomes_.Add(std::move(outcome));
        }
    }
}

// The pointer leads into products_ and is valid only until Configure replaces that list; null
// means the id is not sold.
const StoreProduct* LocalStore::GetProduct(const std::string& id) const {
    auto it =
        std::find_if(products_.begin(), products_.end(), [&](const StoreProduct& p) { return p.id == id; });
    return it == products_.end() ? nullptr : &*it;
}

void LocalStore::InitiatePurchase(const std::string& productId) {
    const StoreProduct* found = GetProduct(productId);
    if (!found) {
        Log::Warning("The store does not sell '" + productId + "'");
        StoreProduct unknown;
        unknown.id = productId;
        // The failure event still needs a product, so it gets one with just the id filled in.
        return Fail(unknown, PurchaseFailureReason::ProductUnavailable, settings_.answerFrames);
    }
    // Copied because the overlay callbacks run later, when the list that found points into may
    // have been replaced.
    const StoreProduct product = *found;
    // The second request fails without touching the overlay or the flag of the running purchase.
    if (inProgress_)
        return Fail(product, PurchaseFailureReason::ExistingPurchasePending, settings_.answerFrames);
    inProgress_ = true;
    std::weak_ptr<LocalStore> weak = weak_from_this();
    overlay_ = PaymentOverlay::Open(
        product.title, product.priceText, settings_.headlessFrames,
        [weak, product] {
            if (auto self = weak.lock()) self->Pay(product);
        },
        [weak, product] {
            if (auto self = weak.lock()) self->Fail(product, PurchaseFailureReason::UserCancelled, 1);
        });
}

// A scripted outcome without a product applies to whichever product is paid for next; with no
// match the purchase completes.
void LocalStore::Pay(const StoreProduct& product) {
    auto outcome =
        outcomes_.Take([&](const Outcome& o) { return o.product.empty() || o.product == product.id; });
    if (!outcome) return Complete(product, settings_.answerFrames);
    switch (outcome->result) {
        case Outcome::Result::Failure:
            return Fail(product, PurchaseFailureReason::PaymentDeclined, settings_.answerFrames);
        case Outcome::Result::Cancel:
            return Fail(product, PurchaseFailureReason::UserCancelled, settings_.answerFrames);
        // Pending raises two events. With answerFrames 2 and pendingFrames 30, the pending notice
        // comes after 2 frames and the completion after 32; the store stays busy until then.
        case Outcome::Result::Pending: {
            std::weak_ptr<LocalStore> weak = weak_from_this();
            Engine::Post(
                [weak, product] {
                    if (auto self = weak.lock()) self->OnPurchasePending.Invoke(product);
                },
                settings_.answerFrames);
            return Complete(product, settings_.answerFrames + settings_.pendingFrames);
        }
    }
}

void LocalStore::Fail(const StoreProduct& product, PurchaseFailureReason reason, int frames) {
    std::weak_ptr<LocalStore> weak = weak_from_this();
    // A failure of another purchase while one runs leaves that one running.
    const bool ends = reason != PurchaseFailureReason::ExistingPurchasePending &&
                      reason != PurchaseFailureReason::ProductUnavailable;
    Engine::Post(
        [weak, product, reason, ends] {
            auto self = weak.lock();
            if (!self) return;
            // Cleared before the event, so a listener can start a new purchase from inside its
            // handler.
            if (ends) self->inProgress_ = false;
            Log::Info("Store purchase of " + product.id + " failed: " + PurchaseFailureReasonName(reason));
            self->OnPurchaseFailed.Invoke(product, reason);
        },
        frames);
}

// The identifier is drawn when the completion is scheduled, a new one for each purchase, and
// travels with a copy of the product to the delivery.
void LocalStore::Complete(const StoreProduct& product, int frames) {
    std::weak_ptr<LocalStore> weak = weak_from_this();
    StorePurchase purchase{product, Guid::NewGuid().ToString()};
    Engine::Post(
        [weak, purchase] {
            auto self = weak.lock();
            if (!self) return;
            self->inProgress_ = false;
            ++self->completed_;
            self->OnPurchaseCompleted.Invoke(purchase);
        },
        frames);
}

}  // namespace engine::services
