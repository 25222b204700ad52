#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <ostream>
#include <string>

namespace {

struct ToolCase {
    std::string name;
    std::string command;  // a tool of the build with its arguments
    int exitCode;
    std::string says;  // part of what it prints, or empty
};

void PrintTo(const ToolCase& c, std::ostream* os) {
    *os << c.command;
}

// Runs the command (for 30 s at the most) and gives its exit code and everything it printed.
int RunTool(const std::string& command, std::string& output) {
    const std::string line =
        fmt::format("timeout 30 {} {}/{} 2>&1", TUSKVALE_TOOLS_RUNNER, TUSKVALE_TOOLS_DIR, command);
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe) return -1;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ToolWeaponNamesTest : public testing::TestWithParam<ToolCase> {};

// Both duel tools take the same weapon names, in any case, and stop at once with exit code 1 on a
// name that is no weapon instead of running without a match.
TEST_P(ToolWeaponNamesTest, TakesTheSameNamesAndRefusesAnUnknownOne) {
    const ToolCase& c = GetParam();
    std::string output;
    EXPECT_EQ(RunTool(c.command, output), c.exitCode) << output;
    if (!c.says.empty()) {
        EXPECT_NE(output.find(c.says), std::string::npos) << output;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ToolWeaponNamesTest,
    testing::Values(
        ToolCase{"SimulatorUnknown", "duel_sim --weapons pistl", 1,
                 "unknown weapon 'pistl' (known: bazooka, pistol, rifle, shotgun"},
        ToolCase{"SimulatorUnknownRight", "duel_sim --weapons Rifle,musket", 1, "unknown weapon 'musket'"},
        ToolCase{"SimulatorAnyCase", "duel_sim --matches 1 --weapons pistol,RIFLE", 0, "left pistol"},
        ToolCase{"SimulatorLevel", "duel_sim --matches 1 --weapons Pistol.2,default_weapon.1", 0,
                 "left pistol.2"},
        ToolCase{"SimulatorBounty", "duel_sim --matches 1 --bounty 0.0 --weapons pistol.1", 0,
                 "left pistol.1"},
        ToolCase{"SimulatorNoSuchBounty", "duel_sim --bounty 9.9", 1, "no bounty 9.9 in the catalogue"},
        ToolCase{"SimulatorLevelPastTheLine", "duel_sim --weapons rifle.3", 1, "unknown weapon 'rifle.3'"},
        ToolCase{"ViewerUnknown", "arena_view --headless --frames 5 --enemy pistl", 1,
                 "unknown weapon 'pistl' (known: bazooka, pistol, rifle, shotgun"},
        ToolCase{"ViewerAnyCase", "arena_view --headless --frames 5 --player Pistol --enemy rifle", 0, ""}),
    [](const testing::TestParamInfo<ToolCase>& info) { return info.param.name; });

}  // namespace
