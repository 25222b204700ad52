#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/IStore.h"
#include "progression/store/PendingGemGrants.h"

// The gems store's catalogue and the grant of a completed store purchase. A grant is written down
// (PendingGemGrants) before it starts and crossed out once the balance has saved it; what a failed save
// or a crash left is granted again when the manager is made (the "Game" scene, after every sign-in) and
// after every change of user, each purchase once.
class GemsIAPManager : public engine::Component {
public:
    struct GemsIAP {
        std::string id;       // the store product id
        std::string nameId;   // its name's text id
        int32_t amount = 0;   // gems granted by one purchase
        engine::Color image;  // the colour of its picture
    };

    std::vector<GemsIAP> products;  // in display order
    const std::vector<GemsIAP>& Products() const { return products; }

    static GemsIAPManager* Instance() { return instance_.Get(); }

    // The catalogue entry of a store product; null for a product the catalogue does not sell.
    const GemsIAP* GetProduct(const std::string& productId) const;
    // A completed store purchase: its gems to the balance once, the save uploaded at once, one
    // analytics resource event. A product outside the catalogue grants nothing (logged).
    void ProcessPurchase(const engine::services::StorePurchase& purchase);
    // Grants what earlier grants left undone, for the user signed in now.
    void GrantPending();

    void OnCreated() override;
    void OnRemoved() override;

private:
    void Grant(const PendingGemGrants::Grant& grant);

    static inline engine::Ref<GemsIAPManager> instance_;
    // Shared with the grants that run, which finish their bookkeeping also after the manager is gone.
    std::shared_ptr<PendingGemGrants> grants_ = std::make_shared<PendingGemGrants>();
};
