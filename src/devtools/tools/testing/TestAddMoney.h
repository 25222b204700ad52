#pragma once
#include <gmpxx.h>

#include "platform/core/Component.h"

// Adds its amount to the money balance when IncreaseMoney is called; the result is not looked at.
class TestAddMoney : public engine::Component {
public:
    mpz_class amount = 10;
    void IncreaseMoney() const;
};
