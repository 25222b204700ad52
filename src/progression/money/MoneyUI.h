#pragma once
#include "persistence/user/UserInfo.h"
#include "progression/money/BalanceUI.h"

namespace Utilities::Shopping {

// The money label of the menus.
class MoneyUI : public BalanceUI {
protected:
    UserMoneyManagement* Balance() const override { return UserInfo::MoneyManagement(); }
};

}  // namespace Utilities::Shopping
