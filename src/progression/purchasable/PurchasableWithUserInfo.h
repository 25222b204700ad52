#pragma once
#include "persistence/user/UserInfo.h"
#include "progression/purchasable/Purchasable.h"

namespace Utilities::Shopping {

// An item that can be bought while not owned and while the money mirror covers its price.
class PurchasableWithUserInfo : public Purchasable {
public:
    bool CanBePurchased() const override { return !IsPurchased && UserInfo::Money() >= Cost(); }
};

}  // namespace Utilities::Shopping
