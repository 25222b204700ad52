/*
 * Converts between a GMP integer and the `_sign` and `_bits` pair: From builds the pair, Value
 * checks it and rebuilds the number.
 */
#include "platform/nrbf/BigIntegerRecord.h"

#include <limits>

#include "platform/nrbf/NrbfError.h"

namespace engine::nrbf {

BigIntegerRecord BigIntegerRecord::From(const mpz_class& value) {
    BigIntegerRecord r;
    // int.MinValue has no positive counterpart in `_sign`, so it goes to `_bits` as .NET does.
    if (value > std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
        r._sign = static_cast<int32_t>(value.get_si());
        return r;
    }
    // mpz_export drops the sign, so it is kept here; zero took the branch above, which leaves only
    // -1 or 1.
    r._sign = sgn(value);
    // Rounds the bit count up to whole words: 2^32 takes 33 bits, (33 + 31) / 32 is 2, and the
    // words come out as 0, 1.
    const size_t words = (mpz_sizeinbase(value.get_mpz_t(), 2) + 31) / 32;
    std::vector<uint32_t> bits(words);
    size_t written = 0;
    mpz_export(bits.data(), &written, -1, sizeof(uint32_t), 0, 0, value.get_mpz_t());
    bits.resize(written);
    r._bits = std::move(bits);
    return r;
}

mpz_class BigIntegerRecord::Value() const {
    if (!_bits) return mpz_class(static_cast<long>(_sign));
    if (_sign != 1 && _sign != -1) throw NrbfError("binary save: a big integer's sign is neither -1 nor 1");
    if (_bits->empty() || _bits->back() == 0)
        throw NrbfError("binary save: a big integer's magnitude is empty or has a leading zero word");
    mpz_class magnitude;
    mpz_import(magnitude.get_mpz_t(), _bits->size(), -1, sizeof(uint32_t), 0, 0, _bits->data());
    return _sign < 0 ? mpz_class(-magnitude) : magnitude;
}

}  // namespace engine::nrbf
