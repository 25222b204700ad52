#pragma once
#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

// An arbitrary-size integer stored as its decimal text ("AmountStr", the only stored member). The
// text may also be a cost string ("5k"), as data assets write them; it is parsed on the first read of
// Amount and cached.
class SerializableBigInteger {
public:
    static constexpr std::string_view TypeName = "SerializableBigInteger";

    SerializableBigInteger() = default;
    explicit SerializableBigInteger(const mpz_class& value) { SetAmount(value); }

    // The value. The first read sets an absent or empty text to "0"; a text ending in a digit must be a
    // decimal integer (else std::invalid_argument), any other is read as a cost string.
    const mpz_class& Amount() const;
    // Stores the value and rewrites the text as its decimal digits.
    void SetAmount(const mpz_class& value);

    // The stored text, null until set or read.
    const std::optional<std::string>& AmountText() const { return AmountStr; }

    template <class V>
    void Fields(V& v) {
        v("AmountStr", AmountStr);
    }

private:
    // A first read of Amount caches (and may set the text), so these change under a const reader.
    mutable std::optional<std::string> AmountStr;
    mutable bool initialized = false;
    mutable mpz_class amount;
};
