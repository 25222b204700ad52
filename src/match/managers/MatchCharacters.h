#pragma once
#include <functional>

namespace engine {
class Component;
}
class CharacterAI;
class DissolveMaterials;
class PlayerAnimationBase;
class PlayerController;

// What every duel manager does with its two characters once they are spawned: find their looks, give
// the enemy its brain and facing, have each side's stack watch the other side's shots, fade them in
// and, after the match, fade them out and release them.
namespace MatchCharacters {

PlayerAnimationBase* LookOf(const PlayerController& character);
DissolveMaterials* DissolverOf(const PlayerController& character);
// The stack's shot detection follows the opponent's weapon, so the side knows where it is shot at.
void WatchOpponent(const PlayerController& side, const PlayerController& opponent);
void SetUpBrain(CharacterAI& brain, PlayerController& me);
// The enemy faces left and thinks with its brain (made when it has enemy tuning but no brain yet).
void SetUpEnemy(PlayerController& enemy);
// The player faces right, both stacks watch the other side's shots, and a brain of the player's own
// (the playthrough driver's) learns its enemy.
void SetUpPlayer(PlayerController& player, PlayerController& enemy);
// Fades the character in from invisible `delay` seconds of game time after its look is set up, on the
// host's clock; `onShow` runs as the fade starts (not when host or look are gone by then).
void DissolveIn(engine::Component& host, PlayerController& character, float delay,
                std::function<void()> onShow);
// Fades the character's look out and destroys it once faded.
void DissolveOutAndRelease(PlayerController& character);

}  // namespace MatchCharacters
