#pragma once
#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

#include "persistence/SaveDataBase.h"
#include "persistence/SerializableBigInteger.h"

namespace Utilities::Shopping {

// One balance of one user, under the balance's key of the save document.
struct MoneyData_v1 : Utilities::Saves::SaveDataBase {
    static constexpr std::string_view TypeName = "Utilities.Shopping.MoneyData_v1";
    SerializableBigInteger _amount;

    // The stored amount, or an error text when the stored text is no whole number (a balance is kept as
    // decimal digits; an absent or empty text is 0).
    std::optional<std::string> CheckAmount() const;

    template <class V>
    void Fields(V& v) {
        v("_amount", _amount);
        SaveDataBase::Fields(v);
    }
};

// The older one-file balance, read once to convert the gems.
struct MoneyData : Utilities::Saves::SaveDataBase {
    static constexpr std::string_view TypeName = "Utilities.Shopping.MoneyData";
    mpz_class amount;
    template <class V>
    void Fields(V& v) {
        v("amount", amount);
        SaveDataBase::Fields(v);
    }
};

}  // namespace Utilities::Shopping
