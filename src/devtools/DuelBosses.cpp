/*
 * Looks up the bosses of a duel in one fixed table, which both the list of names and the search by
 * name read. A new entry in the table thus also appears in the error message.
 */
#include "devtools/DuelBosses.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace devtools {

namespace {
// Built on the first call and kept until the program ends, so the references Find returns stay
// valid. Names must be lower case here, since only the wanted name is lowered.
const std::vector<DuelBoss>& All() {
    static const std::vector<DuelBoss> bosses = {
        {"zevide", "Data/Levels/GasBoss", "Data/Enemies/ZevideZerizuviv", "Zevide Zerizuviv"},
        {"dracula", "Data/Levels/DraculaBoss", "Data/Enemies/Dracula", "Dracula"},
        {"rat", "Data/Levels/RatBoss", "Data/Enemies/RatBoss", "Rat Boss"},
        {"scientist", "Data/Levels/ScientistBoss", "Data/Enemies/Scientist", "Scientist Character"},
        {"pulse", "Data/Levels/PulseBoss", "Data/Enemies/Pulse", "Pulse Character"},
        {"machinist", "Data/Levels/MachinistBoss", "Data/Enemies/Machinist", "Machinist Character"},
    };
    return bosses;
}

std::string Lower(std::string text) {
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

std::vector<std::string> DuelBosses::Names() {
    std::vector<std::string> names;
    for (const DuelBoss& boss : All())
        names.push_back(boss.name);
    return names;
}

const DuelBoss& DuelBosses::Find(const std::string& name) {
    const std::string wanted = Lower(name);
    for (const DuelBoss& boss : All()) {
        if (boss.name == wanted) return boss;
    }
    throw std::invalid_argument(
        fmt::format("'{}' is no boss; the bosses are {}", name, fmt::join(Names(), ", ")));
}

}  // namespace devtools
