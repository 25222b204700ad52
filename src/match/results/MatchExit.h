#pragma once

namespace engine {
class Component;
}

// The way out of a match for its result screens: the match tree goes (with the screen in it) and the
// main menu comes back.
namespace MatchExit {

// Clears the match through the game-ready relay (or, without one, destroys the screen's whole tree),
// then has the main menu stop playing. Nothing of the screen may be used afterwards.
void ReturnToMenu(engine::Component& screen);

}  // namespace MatchExit
