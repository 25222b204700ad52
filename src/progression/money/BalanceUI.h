#pragma once
#include <gmpxx.h>

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

namespace Utilities::Shopping {

class UserMoneyManagement;

// A menu label that shows one balance, prefixed, and follows its changes. The balance outlives the
// menu scene (loaded again after every sign-in): the label's subscription ends with the label.
class BalanceUI : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    std::string prefix;

    void OnFirstTick() override;

protected:
    virtual UserMoneyManagement* Balance() const = 0;

private:
    void Show(const mpz_class& amount);
};

}  // namespace Utilities::Shopping
