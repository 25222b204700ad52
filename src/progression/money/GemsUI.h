#pragma once
#include "persistence/user/UserInfo.h"
#include "progression/money/BalanceUI.h"

namespace Utilities::Shopping {

// The gems label of the menus.
class GemsUI : public BalanceUI {
protected:
    UserMoneyManagement* Balance() const override { return UserInfo::GemsManagement(); }
};

}  // namespace Utilities::Shopping
