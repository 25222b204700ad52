/*
 * Turns completed store purchases into gems on the balance of the user who made them. The shared
 * grants_ record follows each purchase from pending, through a running grant, to granted. New
 * purchases and leftovers of earlier runs both go through Grant, which adds the gems
 * asynchronously and updates the record from its callbacks.
 */
#include "progression/store/GemsIAPManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/SingleInstance.h"
#include "app/login/UserData.h"
#include "persistence/savers/SaveManager.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/Store.h"
#include "progression/money/UserMoneyManagement.h"

namespace {
// Whose purchase it is: the account's id, "guest" for the guest and for nobody.
std::string CurrentUserId() {
    const auto& user = UserInfo::CurrentUser();
    return user && !user->id.empty() ? user->id : "guest";
}
}  // namespace

// The result points into products, so it holds only as long as that vector is not changed.
const GemsIAPManager::GemsIAP* GemsIAPManager::GetProduct(const std::string& productId) const {
    auto it =
        std::find_if(products.begin(), products.end(), [&](const GemsIAP& p) { return p.id == productId; });
    return it == products.end() ? nullptr : &*it;
}

void GemsIAPManager::OnCreated() {
    if (!ClaimSingleInstance(instance_, *this)) return;
    // The record is loaded before the subscriptions and GrantPending, since both rely on it to
    // tell which purchases are already known.
    grants_->Load();
    UserInfo::OnSaverChange().Subscribe(*this, [this] { GrantPending(); });
    // Every completed purchase reaches the grant once, whichever screen started it.
    engine::services::Store::Shared()->OnPurchaseCompleted.Subscribe(
        *this, [this](const engine::services::StorePurchase& purchase) { ProcessPurchase(purchase); });
    GrantPending();
}

void GemsIAPManager::OnRemoved() {
    ReleaseSingleInstance(instance_, *this);
}

void GemsIAPManager::ProcessPurchase(const engine::services::StorePurchase& purchase) {
    const std::string& productId = purchase.product.id;
    const GemsIAP* entry = GetProduct(productId);
    if (!entry) {
        engine::Log::Error(
            fmt::format("A completed purchase of the product '{}' (purchase {}) grants nothing: "
                        "the gems store does not sell it",
                        productId, purchase.purchaseId));
        return;
    }
    // A pending purchase is turned away as well as a granted one: its gems are already due, and a
    // repeated notice must not add a second grant.
    if (grants_->IsGranted(purchase.purchaseId) || grants_->IsPending(purchase.purchaseId)) {
        engine::Log::Info("The purchase " + purchase.purchaseId + " was granted already");
        return;
    }
    // The amount and the user are fixed now, so a later retry gives the same gems to the same
    // account whoever is signed in by then.
    PendingGemGrants::Grant grant{purchase.purchaseId, productId, entry->amount, CurrentUserId()};
    grants_->Add(grant);
    Grant(grant);
    // Reported here rather than in Grant, so that retries do not count the same purchase again.
    engine::services::Analytics::Instance().NewResourceEvent(
        engine::services::ResourceFlowType::Source, "real", static_cast<float>(purchase.product.price), "iap",
        productId);
}

void GemsIAPManager::GrantPending() {
    const std::string user = CurrentUserId();
    // A copy is walked, because a grant that finishes during the loop changes the record.
    const std::vector<PendingGemGrants::Grant> pending = grants_->Pending();
    for (const PendingGemGrants::Grant& grant : pending) {
        // Grants of other users stay pending until their own user is signed in.
        if (grant.user == user) Grant(grant);
    }
}

void GemsIAPManager::Grant(const PendingGemGrants::Grant& grant) {
    Utilities::Shopping::UserMoneyManagement* gems = UserInfo::GemsManagement();
    // The balance is checked first, so that no grant is marked as started when there is nothing to
    // add the gems to and no callback to end it.
    if (!gems || !grants_->StartGranting(grant.purchaseId)) return;
    std::shared_ptr<PendingGemGrants> grants = grants_;
    // The callbacks keep their own copy of the id, since the grant passed in may be gone by the
    // time the save answers.
    const std::string id = grant.purchaseId;
    gems->AddMoney(
        grant.amount,
        [grants, id](const mpz_class&) {
            grants->EndGranting(id);
            grants->MarkGranted(id);
            Utilities::Saves::SaveManager::Instance().Sync({}, {});
        },
        [grants, id] {
            engine::Log::Error("The gems of the purchase " + id +
                               " could not be saved; they are granted again at the next start");
            // Ends the attempt without marking it granted, so the purchase stays pending and
            // GrantPending can start it again.
            grants->EndGranting(id);
        });
}
