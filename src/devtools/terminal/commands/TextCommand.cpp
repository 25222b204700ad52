/*
 * Converts typed arguments for the game commands: amounts go through a big number, plain numbers
 * through the terminal's own 32-bit parser.
 */
#include "devtools/terminal/commands/TextCommand.h"

#include <climits>

#include "app/CustomMath.h"
#include "devtools/terminal/TerminalText.h"

namespace Utilities::Terminal {

mpz_class TextCommand::Amount(const std::string& text) {
    return Math::CustomMath::StringToBig(text);
}

std::optional<int64_t> TextCommand::Amount64(const std::string& text) {
    static_assert(sizeof(long) == sizeof(int64_t), "a long holds the 64-bit amount");
    const mpz_class amount = Amount(text);
    // The range check must come first, as get_si would silently cut a larger value.
    // 9223372036854775807 passes; one more gives none.
    if (!amount.fits_slong_p()) return std::nullopt;
    return static_cast<int64_t>(amount.get_si());
}

std::optional<int32_t> TextCommand::Number(const std::string& text) {
    int32_t value = 0;
    if (!TerminalText::ParseInt32(text, value)) return std::nullopt;
    return value;
}

}  // namespace Utilities::Terminal
