#pragma once
#include <optional>
#include <string>
#include <vector>

// A story match's result record: whether the level was won, the level and the next one, and the
// objectives completed in this match.
struct GameManagerStoryCompletionData {
    bool completed = false;
    std::string currentLevel;
    std::optional<std::string> nextLevel;
    std::vector<std::string> newCompletedObjectives;
};
