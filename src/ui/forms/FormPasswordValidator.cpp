/*
 * Checks the length first and the characters second, with a separate message for each failure.
 */
#include "ui/forms/FormPasswordValidator.h"

#include <algorithm>

#include "platform/core/Utf8.h"

namespace Utilities::UI {

void FormPasswordValidator::Validate(ValidateEvent doneValidating) {
    const std::string text = InputText();
    // Counts UTF-16 units, not bytes: eight "é" take 16 bytes in UTF-8 but count as 8.
    const size_t length = engine::Utf8::Utf16Length(text);
    if (length < 8 || length > 100) {
        Report(doneValidating, false);
        return;
    }
    // Comparing bytes is enough, because the bytes of multi-byte UTF-8 characters lie outside
    // these ASCII ranges.
    const auto has = [&](char lo, char hi) {
        return std::any_of(text.begin(), text.end(), [=](char c) { return c >= lo && c <= hi; });
    };
    const bool valid = text.find(' ') == std::string::npos && has('A', 'Z') && has('a', 'z') && has('0', '9');
    Report(doneValidating, valid, Msg2Id());
}

}  // namespace Utilities::UI
