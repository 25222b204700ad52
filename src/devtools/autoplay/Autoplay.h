#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include <glm/glm.hpp>

#include "devtools/autoplay/AutoplaySpender.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
}
class AfterGameScreenBounty;
class PauseMenu;
class PlayerAIInfoBase;
class PlayerController;
class ReviveScreen;
namespace engine::services {
class RewardedAdOverlay;
}

namespace devtools {

// The playthrough driver: plays `bounties` bounties through the real screens as a player would. It
// presses the buttons with pointer events at their rectangles on the screen (play, an offer picked with
// the seeded random numbers, the reward screens' buttons), lets the standard enemy brain play the
// player's character, and after each bounty writes one line: world, bounty, won or lost, match time,
// money, gems, XP, fame and the bounty's tries left after it, and the skill it played with. A fight
// that lasts longer than `fightLimit` seconds of game time is left through the pause menu. It quits the
// game once all are played.
//
// The standard brain with the player's build outguns the early bounties and would win them all. To
// play more like a person, the driver draws a skill for every match from numbers of its own, seeded
// from the game's (so the draws don't shift the game's numbers): at 1 the brain plays as the enemy's
// does; lower, it aims worse, follows its target later, pulls the trigger less often and hops later.
class Autoplay : public engine::Component {
public:
    // Makes the driver (kept across scenes) for a game that has just been started.
    static Autoplay& Start(int bounties, std::function<void(const std::string&)> print);

    int bounties = 1;
    float fightLimit = 300.0f;
    // The range the skill of each match is drawn from (a fixed skill: both ends the same).
    float minSkill = 0.0f;
    float maxSkill = 1.0f;
    // Every revive offer is refused, so a lost fight is lost (otherwise the pick is seeded).
    bool refuseRevives = false;
    // Between bounties, buy what the balances pay for in the shops (AutoplaySpender).
    bool spend = false;
    std::function<void(const std::string&)> print;
    // When set, called with a file name (no extension) to keep a picture of the screen as it is: before
    // each press, and once the result banner and the fame screen have been up for a moment.
    std::function<void(const std::string&)> picture;
    // Set when the game quits: every bounty played (true) or the driver got stuck (false).
    bool finished = false;
    bool succeeded = false;
    int played = 0;

    void OnCreated() override;
    void Tick() override;

    // The brain's tuning played with `skill` (clamped to 0..1): 1 leaves it as it is.
    static void Handicap(PlayerAIInfoBase& brain, float skill);

private:
    struct Outcome {
        int world = -1;
        int bounty = -1;
        bool known = false;
        bool win = false;
        bool cancelled = false;
        float time = 0.0f;
        float skill = 1.0f;
    };

    // Presses and releases the pointer on the button's centre (over two frames); false while the
    // button is not there to be pressed.
    bool Press(engine::Button* button, const char* what);
    // A picture once `what` has been up for `frames` frames in a row (counted per match).
    void PictureWhenUp(const char* what, bool up, int frames = 45);
    // A video overlay in the window waits for its close button (headless it closes itself): pressed
    // once the video has paid. True while one is open.
    bool CloseVideo();
    // A tutorial's cut scene leads while it plays: true while one does. Where it stops for the player,
    // the button of the tutorial that is up is pressed (an overlay over the real button, or "next").
    bool FollowTutorial();
    void HandleMatchLoaded();
    void ArmPlayer(PlayerController& player);
    void Report();
    void Stop(bool success);

    template <class T>
    T* Find(engine::Ref<T>& cache);

    engine::Ref<ReviveScreen> revive_;
    engine::Ref<PauseMenu> pause_;
    engine::Ref<AfterGameScreenBounty> result_;
    engine::Ref<engine::services::RewardedAdOverlay> video_;
    Outcome outcome_;
    AutoplaySpender spender_;
    engine::RandomSource skillDraws_;
    bool inMatch_ = false;
    bool armed_ = false;
    bool leaving_ = false;
    int pressedFrames_ = 0;  // frames the pointer has been down
    int settleFrames_ = 3;   // frames to wait after the press is released
    glm::vec2 pressAt_{0.0f};
    int64_t idleFrames_ = 0;
    int pictures_ = 0;
    std::map<std::string, int> upFrames_;
    int64_t waitUntilFrame_ = 0;
    engine::Subscription loaded_;
};

}  // namespace devtools
