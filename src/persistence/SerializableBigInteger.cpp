/*
 * Turns the stored text into a number on the first read, and keeps text and number in step when a
 * new value is set. If parsing throws, the cache stays unset and the next read tries again.
 */
#include "persistence/SerializableBigInteger.h"

#include <stdexcept>

#include "app/CustomMath.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Leading white space, an optional sign, then decimal digits only.
mpz_class ParseDecimal(const std::string& text) {
    size_t i = text.find_first_not_of(" \t\n\v\f\r");
    if (i == std::string::npos) i = text.size();
    const size_t sign = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i == text.size()) throw std::invalid_argument("the amount '" + text + "' is not a whole number");
    for (size_t k = i; k < text.size(); ++k) {
        if (!IsDigit(text[k])) throw std::invalid_argument("the amount '" + text + "' is not a whole number");
    }
    // The sign is left out and applied below, since GMP does not accept a leading plus.
    mpz_class value(text.substr(i), 10);
    if (text[sign] == '-') value = -value;
    return value;
}

}  // namespace

const mpz_class& SerializableBigInteger::Amount() const {
    if (!initialized) {
        if (!AmountStr || AmountStr->empty()) AmountStr.emplace(1, '0');
        const std::string& text = *AmountStr;
        // The last character alone decides: 1k5 ends in a digit, so it goes to ParseDecimal and
        // throws.
        amount = IsDigit(text.back()) ? ParseDecimal(text) : Utilities::Math::CustomMath::StringToBig(text);
        initialized = true;
    }
    return amount;
}

void SerializableBigInteger::SetAmount(const mpz_class& value) {
    amount = value;
    initialized = true;
    AmountStr = value.get_str(10);
}
