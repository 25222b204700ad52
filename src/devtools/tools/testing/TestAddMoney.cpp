/*
 * Adds the amount to the money balance, or does nothing while there is no balance.
 */
#include "devtools/tools/testing/TestAddMoney.h"

#include "persistence/user/UserInfo.h"
#include "progression/money/UserMoneyManagement.h"

void TestAddMoney::IncreaseMoney() const {
    if (Utilities::Shopping::UserMoneyManagement* money = UserInfo::MoneyManagement())
        money->AddMoney(amount, {}, {});
}
