#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Plays every pairing of the weapons headless, `matches` duels each with seeds seed .. seed+matches-1,
// and prints how often the row's weapon beat the column's, with each weapon's hits per shot. The two
// weapons swap sides every other pair of duels, so neither the side nor the side that acts first in a
// frame (the seed's toss) favours one of them. Returns 3 when a duel reached the time limit, else 0.
int PrintWinTable(const std::vector<std::string>& weapons, int matches, uint64_t seed, float timeLimit);
