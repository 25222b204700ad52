/*
 * Logs the warning for a wrong record, apart from the header's templates so that they need no
 * logging or formatting headers.
 */
#include "combat/bosses/AbilityKind.h"

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace AbilityKind {

void WarnWrongKind(const char* kind) {
    engine::Log::Warning(fmt::format("A modifier record of another kind was ignored for a {} ability", kind));
}

}  // namespace AbilityKind
