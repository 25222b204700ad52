#pragma once
#include <string>
#include <vector>

namespace devtools {

// The bosses a duel can put on the enemy side: each plays its own level (its arena and mechanics)
// with its character and info asset. Names are taken in any case.
struct DuelBoss {
    std::string name;
    std::string level;              // the level asset
    std::string info;               // the boss's info asset
    std::string characterTemplate;  // carries the boss's character and brain
};

class DuelBosses {
public:
    static std::vector<std::string> Names();
    // Throws std::invalid_argument naming the boss and listing the known ones for a name that is none.
    static const DuelBoss& Find(const std::string& name);
};

}  // namespace devtools
