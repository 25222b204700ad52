/*
 * Logs a fallback unless its reason equals the last one logged, so the reasons A, B, A give three
 * warnings.
 */
#include "app/settings/Preferences.h"

#include "platform/core/Log.h"

namespace Utilities::Preferences {

void Preferences::WarnFallback(const std::string& why) const {
    if (why == lastWarning_) return;
    lastWarning_ = why;
    engine::Log::Warning("Preference \"" + name + "\" " + why + "; its default is used");
}

}  // namespace Utilities::Preferences
