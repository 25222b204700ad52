#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "combat/input/TouchMovementType.h"
#include "devtools/DuelPlayerBuild.h"

class CharacterCreatorInfo;

namespace devtools {

enum class DuelSide : int { None = -1, Left = 0, Right = 1 };

// One duel between two characters under the standard enemy brain, in the "Arena".
struct DuelConfig {
    uint64_t seed = 1;
    // Weapon asset names under Data/Weapons in any case (DuelWeapons), left then right; an empty name
    // takes the brain's own default weapon.
    std::array<std::string, 2> weapons;
    float timeLimit = 60.0f;  // seconds of fight after the countdown
    std::string brainInfo = "Data/Enemies/StandardEnemy";
    // A boss's name (DuelBosses) for the right side, in its own level; empty: the standard enemy.
    std::string enemy;
    // When set, the right side is this enemy (a bounty's: its character with the tuned info, holding
    // the info's weapon unless weapons[1] names one) instead of the brain's own.
    std::shared_ptr<CharacterCreatorInfo> enemyCreator;
    // When set, the left side plays with the player's build (its values under the brain's tuning, its
    // weapon in place of weapons[0]).
    std::optional<DuelPlayerBuild> playerBuild;
    // When set, a person plays the left side through the touch input (the mouse) in this control mode.
    std::optional<TouchMovementType> playerControls;
    // With playerControls: the left side's touches come from a scripted person (TouchDuelist) instead
    // of the mouse, through the same touch input.
    bool touchScript = false;
};

struct DuelSideStats {
    std::string weapon;  // the weapon's id
    uint64_t shots = 0;  // bullets fired (each pellet of a shotgun counts)
    uint64_t hits = 0;   // bullets that damaged the opponent
    uint64_t headshots = 0;
    uint64_t health = 0;  // at the end
};

struct DuelResult {
    uint64_t seed = 0;
    DuelSide winner = DuelSide::None;  // None: the time limit was reached
    float matchTime = 0.0f;            // seconds of fight
    std::array<DuelSideStats, 2> sides;
    bool aborted = false;  // a watched duel whose window was closed
    bool left = false;     // the person left the match through the pause menu (no winner)
};

}  // namespace devtools
