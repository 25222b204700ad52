#pragma once
#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/nrbf/FieldShape.h"

namespace engine::nrbf {

inline constexpr std::string_view kNumericsLibrary =
    "System.Numerics, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// System.Numerics.BigInteger as .NET stores it: a value that fits in 31 bits and a sign is `_sign` with
// `_bits` null; a larger one has `_sign` -1 or 1 and its magnitude in `_bits`, 32-bit words, least
// significant first.
struct BigIntegerRecord {
    static constexpr std::string_view TypeName = "System.Numerics.BigInteger";
    static constexpr std::string_view Library = kNumericsLibrary;
    static constexpr std::string_view BinaryArrays[] = {"_bits"};
    int32_t _sign = 0;
    std::optional<std::vector<uint32_t>> _bits;
    template <class V>
    void Fields(V& v) {
        v("_sign", _sign);
        v("_bits", _bits);
    }

    static BigIntegerRecord From(const mpz_class& value);
    // Throws NrbfError for a sign other than -1 or 1 beside a magnitude, an empty magnitude, or one whose
    // most significant word is zero.
    mpz_class Value() const;
};

template <>
struct Surrogate<mpz_class> {
    using Record = BigIntegerRecord;
    static Record ToRecord(const mpz_class& value) { return BigIntegerRecord::From(value); }
    static mpz_class FromRecord(const Record& record) { return record.Value(); }
};

}  // namespace engine::nrbf
