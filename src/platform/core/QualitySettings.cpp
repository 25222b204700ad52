/*
 * Lists the three level names and changes the level only to an index within that list, 0 to 2.
 */
#include "platform/core/QualitySettings.h"

namespace engine {

const std::vector<std::string>& QualitySettings::Names() {
    static const std::vector<std::string> names = {"Low", "Medium", "High"};
    return names;
}

void QualitySettings::SetQualityLevel(int level) {
    if (level >= 0 && level < static_cast<int>(Names().size())) level_ = level;
}

}  // namespace engine
