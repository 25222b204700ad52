/*
 * Runs a round robin between the weapons and prints it as a grid of win rates, two rows of aim
 * figures and a summary line. Each duel is run to its end and entered under the weapons' indices
 * in the list, not under the sides they stood on, so swapping sides leaves the grid's layout
 * alone. All results are gathered first, because a row needs the duels of every pairing its weapon
 * took part in.
 */
#include "WinTable.h"

#include <fmt/format.h>

#include <cstdio>

#include "devtools/Duel.h"

namespace {

// A cell belongs to the row's weapon. Each duel is entered in both mirrored cells, so played and
// timeouts match there and only wins differ.
struct Tally {
    int wins = 0, played = 0, timeouts = 0;
};
struct Aim {
    uint64_t shots = 0, hits = 0, headshots = 0;
};

}  // namespace

int PrintWinTable(const std::vector<std::string>& weapons, int matches, uint64_t seed, float timeLimit) {
    const size_t n = weapons.size();
    std::vector<std::vector<Tally>> table(n, std::vector<Tally>(n));
    std::vector<Aim> aim(n);
    double fightTime = 0.0;
    int duels = 0, timeouts = 0;
    for (size_t a = 0; a < n; ++a) {
        for (size_t b = a + 1; b < n; ++b) {
            for (int i = 0; i < matches; ++i) {
                // Matches 0 and 1 are played unswapped, 2 and 3 swapped, 4 and 5 unswapped again.
                // Only a multiple of 4 gives both arrangements equal shares.
                const bool swapped = (i / 2) % 2 == 1;
                const size_t left = swapped ? b : a, right = swapped ? a : b;
                devtools::DuelConfig config;
                config.seed = seed + static_cast<uint64_t>(i);
                config.weapons = {weapons[left], weapons[right]};
                config.timeLimit = timeLimit;
                const devtools::DuelResult r = devtools::Duel::Run(config);
                for (size_t side = 0; side < 2; ++side) {
                    Aim& of = aim[side == 0 ? left : right];
                    of.shots += r.sides[side].shots;
                    of.hits += r.sides[side].hits;
                    of.headshots += r.sides[side].headshots;
                }
                ++table[a][b].played;
                ++table[b][a].played;
                fightTime += r.matchTime;
                ++duels;
                if (r.winner == devtools::DuelSide::None) {
                    ++table[a][b].timeouts;
                    ++table[b][a].timeouts;
                    ++timeouts;
                    // A duel without a winner stays in played, so mirrored cells can add up to
                    // less than 100%: of 10 duels with 6 and 3 wins, they show 60% and 30%.
                    continue;
                }
                const size_t winner = r.winner == devtools::DuelSide::Left ? left : right;
                ++table[winner][winner == a ? b : a].wins;
            }
        }
    }

    size_t width = 8;
    for (const std::string& w : weapons)
        width = std::max(width, w.size() + 2);
    std::string line = fmt::format("{:<{}}", "wins", width);
    for (const std::string& w : weapons)
        line += fmt::format("{:>{}}", w, width);
    std::printf("%s\n", line.c_str());
    for (size_t row = 0; row < n; ++row) {
        line = fmt::format("{:<{}}", weapons[row], width);
        for (size_t col = 0; col < n; ++col) {
            const Tally& t = table[row][col];
            // One column is kept for the percent sign. The division needs at least one match per
            // pairing, which duel_sim's option check ensures.
            line += row == col ? fmt::format("{:>{}}", "-", width)
                               : fmt::format("{:>{}.0f}%", 100.0 * t.wins / t.played, width - 1);
        }
        std::printf("%s\n", line.c_str());
    }
    line = fmt::format("{:<{}}", "hits", width);
    for (const Aim& a : aim)
        line += fmt::format("{:>{}.0f}%", a.shots ? 100.0 * static_cast<double>(a.hits) / a.shots : 0.0,
                            width - 1);
    std::printf("%s\n", line.c_str());
    line = fmt::format("{:<{}}", "heads", width);
    // The share of hits, not of shots, that struck the head.
    for (const Aim& a : aim)
        line += fmt::format("{:>{}.0f}%", a.hits ? 100.0 * static_cast<double>(a.headshots) / a.hits : 0.0,
                            width - 1);
    std::printf("%s\n", line.c_str());
    std::printf("%d duels per pairing from seed %llu, mean fight %.1f s, %d without a winner\n", matches,
                static_cast<unsigned long long>(seed), duels ? fightTime / duels : 0.0, timeouts);
    return timeouts > 0 ? 3 : 0;
}
