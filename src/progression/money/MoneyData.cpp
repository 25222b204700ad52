#include "progression/money/MoneyData.h"

#include <exception>

namespace Utilities::Shopping {

std::optional<std::string> MoneyData_v1::CheckAmount() const {
    const std::optional<std::string>& text = _amount.AmountText();
    // A text that does not end in a digit would be read as a cost string ("5k"), which reads anything
    // else as 0: a balance is never stored that way.
    if (text && !text->empty() && (text->back() < '0' || text->back() > '9')) {
        return "the stored amount '" + *text + "' is not a whole number";
    }
    try {
        _amount.Amount();
    } catch (const std::exception& e) {
        return e.what();
    }
    return std::nullopt;
}

}  // namespace Utilities::Shopping
