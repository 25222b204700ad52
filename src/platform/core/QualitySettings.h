#pragma once
#include <string>
#include <vector>

namespace engine {

// The graphics quality levels by index (0 the lowest) and the one in force. The desktop back end draws
// the same at every level; the game switches its costly objects and effects by the level.
class QualitySettings {
public:
    static const std::vector<std::string>& Names();
    static int GetQualityLevel() { return level_; }
    // An index outside the levels is ignored.
    static void SetQualityLevel(int level);
    static constexpr int kDefaultLevel = 2;

private:
    static inline int level_ = kDefaultLevel;
};

}  // namespace engine
