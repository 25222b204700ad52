// Duel simulator: two characters under the standard enemy brain fight in the arena, one match after
// another, headless by default or in a window to watch. Match i plays with seed + i, so any match can
// be replayed alone with --seed (seed + i) --matches 1; a headless and a watched run of one seed give
// the same result (the window runs on the same fixed frame time).
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "GameMain.h"
#include "WinTable.h"
#include "combat/input/TouchMovementType.h"
#include "devtools/Duel.h"
#include "devtools/DuelBosses.h"
#include "devtools/DuelWeapons.h"
#include "match/spawning/CharacterCreatorInfo.h"
#include "platform/core/Application.h"
#include "platform/core/Backend.h"
#include "platform/sdl/SdlBackend.h"
#include "progression/bounty/BountiesDB.h"
#include "progression/bounty/BountyAsset.h"
#include "progression/bounty/BountyManager.h"

namespace {

struct SimOptions {
    uint64_t seed = 1;
    int matches = 1;
    float timeLimit = 60.0f;
    std::vector<std::string> weapons{"", ""};  // empty: the standard enemy's own weapon
    std::string enemy;                         // a boss on the right side
    bool window = false;
    int width = 1280, height = 720;         // of the window
    // Set by --play and by --touch-demo alike; touchDemo tells whether a person or the script does
    // the touching.
    std::optional<TouchMovementType> play;  // a person plays the left side
    std::string screenshot;
    int64_t screenshotFrame = 600;
    bool table = false;
    std::string resources;  // empty: the source tree's
    std::string data;       // empty: the player's own data folder
    bool build = false;     // the left side plays the player's build
    bool touchDemo = false;
    // Negative means no bounty. Parse sets the two together, so later code tests only the world.
    int bountyWorld = -1, bountyIndex = -1;  // a bounty's enemy on the right side
    // False when a single name was copied to both sides. With --bounty that copy is dropped and
    // the enemy keeps its own weapon, so --weapons rifle --bounty 0.2 arms only the left side.
    bool rightNamed =
        false;  // --weapons named the right side's weapon  // a scripted person plays the left side by touch
    bool help = false;
};

const char* kUsage =
    "Usage: duel_sim [options]\n"
    "  --seed N          seed of the first match; match i plays with N + i (default 1)\n"
    "  --matches N       number of matches (default 1)\n"
    "  --time-limit S    seconds of game time a match may last (default 60)\n"
    "  --enemy NAME      put a boss on the right side, in its own level: zevide, dracula, rat,\n"
    "                    scientist, pulse, machinist (default: the standard enemy); a boss takes its\n"
    "                    own weapon unless --weapons names one\n"
    "  --weapons A[,B]   weapon of the left and the right character from the weapons catalogue, in\n"
    "                    any case (pistol, rifle, shotgun, bazooka), upgraded with a level (rifle.2);\n"
    "                    one name arms both (default: the standard enemy's own weapon)\n"
    "  --table           play every pairing of the --weapons (two or more) for --matches duels each,\n"
    "                    sides swapped every other pair, and print how often each beat each\n"
    "  --bounty W.I      the right side is the enemy of bounty I of world W (0-based, as in\n"
    "                    resources/Data/Bounties/BountiesDB.json): its character, tuning and weapon\n"
    "  --build           the left side plays the player's build from the save in the data folder: the\n"
    "                    player's values with the owned skills, the current weapon at its owned level\n"
    "                    (the save of a guest or of a player not signed in; --weapons then arms the\n"
    "                    right side only)\n"
    "  --data DIR        data folder of that save (default: the game's own, as the game finds it)\n"
    "  --resources DIR   folder of the game's data assets (default: resources/ of the source tree)\n"
    "  --window          watch the matches in a window instead of running headless\n"
    "  --size WxH        size of the window (default 1280x720)\n"
    "  --play swipe|tap  play the left side yourself in a window with the mouse as a finger: the left\n"
    "                    third of the window hops (swipe up or down there, or tap its upper or lower\n"
    "                    half), a touch elsewhere fires at that point; W and S hop too\n"
    "  --touch-demo swipe|tap  a scripted person plays the left side through the touch input alone\n"
    "                    (taps on the enemy's head, hops by tap or swipe), headless or with --window\n"
    "  --screenshot PATH with --window: save a PNG of the first match and play no other\n"
    "  --screenshot-frame N  the frame of that match to save (default 600)\n"
    "  --help            this text\n"
    "Exit status: 0 when every match ended with a winner, 3 when one reached the time limit or was left\n"
    "from the pause menu, 2 on bad options, 1 on an unknown weapon or boss or another start-up failure.\n";

// Succeeds only when the whole text is a number: 12 passes, while 12x and an empty text fail. A
// refused text may already have changed out (12x stores 12), so callers give up on failure instead
// of falling back to the default.
template <class T>
bool ParseNumber(const char* text, T& out) {
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end;
}

// Keeps empty names so that the caller can refuse them: "rifle," gives rifle and an empty name,
// and an empty list gives one empty name.
std::vector<std::string> SplitNames(const std::string& list) {
    std::vector<std::string> names;
    size_t start = 0;
    // The test includes the end of the list: after a trailing comma start equals the size, and one
    // more round is needed to add the empty last name.
    while (start <= list.size()) {
        const size_t comma = list.find(',', start);
        const size_t end = comma == std::string::npos ? list.size() : comma;
        names.push_back(list.substr(start, end - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return names;
}

// Reads the arguments in one pass and then checks the combinations, which can't be judged before
// all options are known because they may come in any order. On false, error holds the text to
// print and the options may be half filled.
bool Parse(int argc, char** argv, SimOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Only a look at the next argument. Each branch that uses it must step i itself, or the
        // value would be read as the next option.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        // Sets the message and returns false, so that a branch can report and leave in one
        // statement.
        auto needs = [&](const char* what) {
            error = arg + " needs " + what;
            return false;
        };
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--touch-demo") {
            const std::string mode = value ? value : "";
            // A missing value has become an empty text and is refused here as well.
            if (mode != "swipe" && mode != "tap") return needs("swipe or tap");
            o.play = mode == "swipe" ? TouchMovementType::Swipe : TouchMovementType::Tap;
            o.touchDemo = true;
            ++i;
        } else if (arg == "--bounty") {
            const std::string place = value ? value : "";
            const size_t dot = place.find('.');
            // Splits at the first dot: 1.2 is world 1, bounty 2, while 1.2.3 fails because 2.3 is
            // not a whole number. Negative numbers parse, so they are refused separately; a
            // negative world would later read as no bounty at all.
            if (dot == std::string::npos || !ParseNumber(place.substr(0, dot).c_str(), o.bountyWorld) ||
                !ParseNumber(place.substr(dot + 1).c_str(), o.bountyIndex) || o.bountyWorld < 0 ||
                o.bountyIndex < 0) {
                return needs("WORLD.INDEX, for example 0.2");
            }
            ++i;
        } else if (arg == "--build") {
            o.build = true;
        } else if (arg == "--data") {
            if (!value) return needs("a folder");
            o.data = value;
            ++i;
        } else if (arg == "--resources") {
            if (!value) return needs("a folder");
            o.resources = value;
            ++i;
        } else if (arg == "--table") {
            o.table = true;
        } else if (arg == "--window") {
            o.window = true;
        } else if (arg == "--play") {
            const std::string mode = value ? value : "";
            if (mode != "swipe" && mode != "tap") return needs("swipe or tap");
            o.play = mode == "swipe" ? TouchMovementType::Swipe : TouchMovementType::Tap;
            // A person needs something to look at, so --play opens the window by itself;
            // --touch-demo leaves that choice to --window.
            o.window = true;
            ++i;
        } else if (arg == "--seed") {
            if (!value || !ParseNumber(value, o.seed)) return needs("a whole number");
            ++i;
        } else if (arg == "--matches") {
            // At least one match is required, which also keeps the win table from dividing by
            // zero.
            if (!value || !ParseNumber(value, o.matches) || o.matches < 1)
                return needs("a number of matches from 1");
            ++i;
        } else if (arg == "--time-limit") {
            // Written as a negation so that NaN, which the number parser accepts, is refused too:
            // any comparison with it is false.
            if (!value || !ParseNumber(value, o.timeLimit) || !(o.timeLimit > 0.0f)) {
                return needs("a number of seconds above 0");
            }
            ++i;
        } else if (arg == "--screenshot") {
            if (!value) return needs("a file path");
            o.screenshot = value;
            ++i;
        } else if (arg == "--screenshot-frame") {
            if (!value || !ParseNumber(value, o.screenshotFrame) || o.screenshotFrame < 1) {
                return needs("a frame number from 1");
            }
            ++i;
        } else if (arg == "--size") {
            // Cuts at the first x, so 1280x720 gives 1280 and 720. Without an x the test below
            // stops at its first part and never reaches x + 1.
            const char* x = value ? std::strchr(value, 'x') : nullptr;
            const std::string w = x ? std::string(value, static_cast<size_t>(x - value)) : std::string();
            if (!x || !ParseNumber(w.c_str(), o.width) || !ParseNumber(x + 1, o.height) || o.width < 64 ||
                o.height < 64) {
                return needs("WIDTHxHEIGHT, for example 1280x720");
            }
            ++i;
        } else if (arg == "--enemy") {
            if (!value) return needs("a boss's name");
            o.enemy = value;
            ++i;
        } else if (arg == "--weapons") {
            if (!value) return needs("one or two weapon names");
            o.weapons = SplitNames(value);
            // Has to be noted before the next line copies a single name to the right side, after
            // which one name and two look the same.
            o.rightNamed = o.weapons.size() >= 2;
            if (o.weapons.size() == 1) o.weapons.push_back(o.weapons.front());
            for (const std::string& name : o.weapons) {
                // Refusing empty names here keeps the empty text free for its one meaning, the
                // character's own weapon.
                if (name.empty()) return needs("weapon names separated by a comma");
            }
            ++i;
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    // Checked after the loop because --table may follow --weapons. The match loop in main reads
    // exactly two entries.
    if (!o.table && o.weapons.size() != 2) {
        error = "--weapons needs one or two weapon names (more with --table)";
        return false;
    }
    if (o.bountyWorld >= 0 && !o.enemy.empty()) {
        error = "--bounty and --enemy both choose the right side";
        return false;
    }
    if (o.table && (o.build || o.bountyWorld >= 0)) {
        error = "--table plays the catalogue's weapons only, not a build";
        return false;
    }
    if (o.table && o.window) {
        error = "--table plays headless only";
        return false;
    }
    return true;
}

// The fixed widths keep the columns of successive matches in line.
std::string SideLine(const devtools::DuelSideStats& side) {
    return fmt::format("shots {:3} hits {:3} headshots {:2} health {:4}", side.shots, side.hits,
                       side.headshots, side.health);
}

// The index counts from 0 and is printed from 1. The seed comes from the result, so the line shows
// what to pass to --seed to replay that match.
void Print(int index, const devtools::DuelResult& r) {
    // A duel without a winner was either left by the person or ran out of time; the result's left
    // flag, which has nothing to do with the left side, tells which.
    const char* winner = r.winner == devtools::DuelSide::Left    ? "left "
                         : r.winner == devtools::DuelSide::Right ? "right"
                         : r.left                                ? "none (left)"
                                                                 : "none (time limit)";
    std::printf("match %3d  seed %-6llu winner %-5s  time %6.2f s  left %-8s %s  right %-8s %s\n", index + 1,
                static_cast<unsigned long long>(r.seed), winner, r.matchTime, r.sides[0].weapon.c_str(),
                SideLine(r.sides[0]).c_str(), r.sides[1].weapon.c_str(), SideLine(r.sides[1]).c_str());
    // Lets a long run be followed match by match when the output is piped.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    SimOptions options;
    std::string error;
    if (!Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "duel_sim: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    // Parse reads on after --help, so a bad option elsewhere on the line still ends with status 2
    // and not with this text.
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Empty for a headless run, which is how the loop below chooses between Watch and Run. It is
    // declared outside the try block so that one window serves all the matches.
    std::unique_ptr<engine::Backend> window;
    std::optional<devtools::DuelPlayerBuild> build;
    std::shared_ptr<CharacterCreatorInfo> bountyEnemy;
    try {
        // Both folders are set before the content is registered and the save is read, so that
        // nothing is looked up in the default places first.
        if (!options.resources.empty()) engine::Application::SetResourcesPath(options.resources);
        if (!options.data.empty()) engine::Application::SetPersistentDataPath(options.data);
        game::RegisterContent();
        // Called only for its check: an unknown name throws here, before the first match, and ends
        // the program with status 1.
        if (!options.enemy.empty()) devtools::DuelBosses::Find(options.enemy);
        // Read once; every match gets a copy of the same build.
        if (options.build) build = devtools::DuelPlayerBuild::FromLocalSave();
        if (options.bountyWorld >= 0) {
            const auto bounty = BountyManager::DB()->GetBounty(options.bountyWorld, options.bountyIndex);
            if (!bounty)
                throw std::invalid_argument(fmt::format("no bounty {}.{} in the catalogue",
                                                        options.bountyWorld, options.bountyIndex));
            // Generated once and shared by all the matches of the run.
            bountyEnemy = bounty->GenerateCharacter();
            if (!bountyEnemy) throw std::invalid_argument("the bounty names no enemy character");
            // The bounty's own weapon, unless the right side's was named.
            if (!options.rightNamed) options.weapons[1].clear();
        }
        // Loads each named weapon early, so that a wrong name stops the run before a window opens
        // or a match is played. An empty name stands for the character's own weapon and has
        // nothing to look up.
        for (const std::string& weapon : options.weapons) {
            if (!weapon.empty()) devtools::DuelWeapons::Load(weapon);
        }
        if (options.window) {
            window = std::make_unique<engine::SdlBackend>(
                engine::SdlBackend::Options{options.width, options.height, "Tuskvale duel"});
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "duel_sim: %s\n", e.what());
        return 1;
    }

    if (options.table) {
        try {
            // The table prints its own summary, and its return value becomes the exit status: 3 if
            // any duel had no winner.
            return PrintWinTable(options.weapons, options.matches, options.seed, options.timeLimit);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "duel_sim: %s\n", e.what());
            return 1;
        }
    }

    int wins[2] = {0, 0};
    int timeouts = 0;
    for (int i = 0; i < options.matches; ++i) {
        devtools::DuelConfig config;
        config.seed = options.seed + static_cast<uint64_t>(i);
        config.weapons = {options.weapons[0], options.weapons[1]};
        config.timeLimit = options.timeLimit;
        config.enemy = options.enemy;
        config.playerControls = options.play;
        config.touchScript = options.touchDemo;
        config.enemyCreator = bountyEnemy;
        config.playerBuild = build;
        devtools::DuelResult result;
        try {
            // The screenshot settings go to Watch only; a headless run takes no picture.
            result = window
                         ? devtools::Duel::Watch(config, *window, options.screenshot, options.screenshotFrame)
                         : devtools::Duel::Run(config);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "duel_sim: %s\n", e.what());
            // An error in the middle of a run ends it without the totals; the lines of the
            // finished matches are already printed.
            return 1;
        }
        // The broken-off match is neither printed nor counted, but the totals of the earlier ones
        // still follow.
        if (result.aborted) break;  // the window was closed
        // Lowers the limit to the matches played so far, so the loop ends after this one: with i
        // at 0 it becomes 1.
        if (!options.screenshot.empty()) options.matches = i + 1;
        Print(i, result);
        // Covers both ways to have no winner, the time limit and leaving from the pause menu, so
        // either makes the exit status 3.
        if (result.winner == devtools::DuelSide::None) {
            ++timeouts;
        } else {
            // Relies on Left converting to 0 and Right to 1, the order in which the totals are
            // printed. None must be sorted out first, as it has no entry in the array.
            ++wins[static_cast<int>(result.winner)];
        }
    }
    std::printf("left %d wins, right %d wins, %d without a winner\n", wins[0], wins[1], timeouts);
    return timeouts > 0 ? 3 : 0;
}
