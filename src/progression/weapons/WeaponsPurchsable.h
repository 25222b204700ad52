#pragma once
#include <memory>
#include <string>

#include "progression/purchasable/PurchasableWithUserInfo.h"

class WeaponInfoBase;
namespace Utilities::Shopping {
class PurchasableSaver;
}

// One weapon of the older ownership model bought once with money: the purchase is recorded, then the
// weapon is unlocked and made current.
class WeaponsPurchsable : public Utilities::Shopping::PurchasableWithUserInfo {
public:
    WeaponsPurchsable(std::shared_ptr<WeaponInfoBase> weapon, Utilities::Shopping::PurchasableSaver& saver);

    std::shared_ptr<WeaponInfoBase> weapon;

    std::string Id() const override;
    mpz_class Cost() const override;
    int32_t PremiumCost() const override { return -1; }
    Utilities::Shopping::PurchasableSaver* Saver() override { return saver; }
    void Purchase(std::function<void()> onDone, std::function<void()> onError) override;

private:
    Utilities::Shopping::PurchasableSaver* saver;  // the manager's, which outlives every item it made
};
