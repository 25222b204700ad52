/*
 * Plays the game from a Tick that makes at most one press per frame: it releases a held pointer,
 * waits for the screens to settle, follows a tutorial, then acts on the menu or the match. The
 * load event hooks each new match, where the player's character gets a handicapped brain and the
 * result is gathered in `outcome_`. Once the match instance has gone, Tick reports that outcome
 * and then shops, starts another bounty or quits. A press that can't land yet is simply tried
 * again on a later Tick. Offers, revives and rewards are picked with the game's global random
 * numbers, while skills come from a separate source.
 */
#include "devtools/autoplay/Autoplay.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "combat/PlayerController.h"
#include "combat/ai/CharacterAI.h"
#include "combat/ai/PlayerAIInfoBase.h"
#include "match/loading/OnGameReadyEvents.h"
#include "match/managers/GameManagerBounty.h"
#include "match/pause/PauseMenu.h"
#include "match/results/AfterGameScreenBounty.h"
#include "match/results/UnlockFameScreen.h"
#include "match/results/UnlockGemsScreen.h"
#include "match/results/UnlockMoneyScreen.h"
#include "match/revive/ReviveScreen.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Application.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"
#include "platform/services/RewardedAdOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "progression/bounty/BountyAsset.h"
#include "progression/bounty/BountyManager.h"
#include "progression/xp/XPManager.h"
#include "tutorials/cinematics/CinematicsTutorial.h"
#include "tutorials/cinematics/CinematicsTutorialMode.h"
#include "tutorials/menu/BountyTutorial.h"
#include "ui/ConfirmationMenu.h"
#include "ui/UIAnimator.h"
#include "ui/bounty/BountySelectorScreen.h"
#include "ui/bounty/BountySelectorUI.h"
#include "ui/buttons/SelectableUILoader.h"
#include "ui/menus/MainMenu.h"

namespace devtools {

namespace {

constexpr const char* kBrain = "Data/Enemies/StandardEnemy";
constexpr int64_t kStuckFrames = 60 * 60 * 30;  // half an hour of game without a bounty played
constexpr int kSettleFrames = 3;
constexpr int kTutorialSettleFrames = 40;  // the skills tutorial points at the skills half a second on

// The move goes first so that the pointer is already at `at` when the press or release arrives.
void Inject(engine::InputEvent::Type type, glm::vec2 at) {
    engine::InputEvent move;
    move.type = engine::InputEvent::Type::MouseMove;
    move.position = at;
    engine::Input::Inject(move);
    engine::InputEvent e;
    e.type = type;
    e.position = at;
    engine::Input::Inject(e);
}

// Shown, its animation over and taking presses.
bool Settled(const UIAnimator* animator) {
    // A null animator counts as not settled, so callers can pass an empty Ref's Get() without a
    // test of their own.
    return animator && animator->Showing() && !animator->Animating() && animator->Owner().ActiveInHierarchy();
}

}  // namespace

Autoplay& Autoplay::Start(int bounties, std::function<void(const std::string&)> print) {
    engine::SceneObject* object = engine::SceneObject::Create("Autoplay");
    // The driver has to outlive scene changes, since it holds the count of bounties played and the
    // outcome still to be reported.
    engine::Engine::KeepAcrossScenes(*object);
    auto* driver = object->AddComponent<Autoplay>();
    driver->bounties = bounties;
    driver->print = std::move(print);
    // Seeded from the game's numbers without drawing from them.
    engine::RandomSource game = engine::Random::Global();
    // `game` is a copy, so NextU64 advances only that copy. The same state of the game's numbers
    // gives the same series of skills.
    driver->skillDraws_.Seed(game.NextU64() ^ 0x5c111d7a3bULL);
    return *driver;
}

void Autoplay::OnCreated() {
    // Makes sure the events object exists before subscribing. The subscription is kept in
    // `loaded_` for Stop to release.
    OnGameReadyEvents::InstanceOrNew();
    loaded_ = OnGameReadyEvents::SubscribeToLoad([this] { HandleMatchLoaded(); });
}

// The match's screens are looked for once a match, not on every frame.
template <class T>
T* Autoplay::Find(engine::Ref<T>& cache) {
    // A hit is kept until its Ref goes empty. A miss isn't remembered, so the next call searches
    // the scene again.
    if (!cache) cache = engine::Engine::FindObjectOfType<T>();
    return cache.Get();
}

// Clears what belongs to the previous match and subscribes to the new one's events. A load without
// a bounty match changes nothing, so an outcome not yet reported is left alone.
void Autoplay::HandleMatchLoaded() {
    GameManagerBounty* match = GameManagerBounty::Instance();
    if (!match) return;
    outcome_ = {};
    armed_ = leaving_ = false;
    upFrames_.clear();
    // The player is armed from this event, and `armed_` turns later ones in the same match into
    // no-ops.
    match->OnEnemySet.Subscribe(*this, [this](PlayerController&) {
        if (GameManagerBounty* m = GameManagerBounty::Instance(); m && m->Player) ArmPlayer(*m->Player);
    });
    // A win takes the time from the record; a loss is measured from the match's start, so a start
    // at 12.0 and an end at 80.5 gives 68.5 s. A negative startTime means the fight hasn't begun
    // and gives 0.
    match->OnCompleteData.Subscribe(*this, [this](const GameManagerBounty::CompletionData& record) {
        outcome_.known = true;
        outcome_.win = record.win;
        GameManagerBounty* m = GameManagerBounty::Instance();
        outcome_.time = record.win
                            ? record.time
                            : (m && m->startTime >= 0.0f ? engine::Time::ScaledTime() - m->startTime : 0.0f);
    });
    match->OnCancelGame.Subscribe(*this, [this] {
        outcome_.known = true;
        outcome_.cancelled = true;
        GameManagerBounty* m = GameManagerBounty::Instance();
        outcome_.time = m && m->startTime >= 0.0f ? engine::Time::ScaledTime() - m->startTime : 0.0f;
    });
}

// Scales the brain in place, so calling it twice on the same object compounds the handicap. A
// skill of 0.5 gives accuracy x0.55, shooting reaction x3, trigger cooldown x2.5 and movement
// reaction x1.75; at 0 these are x0.1, x5, x4 and x2.5.
void Autoplay::Handicap(PlayerAIInfoBase& brain, float skill) {
    const float clumsy = 1.0f - std::clamp(skill, 0.0f, 1.0f);
    brain.accuracy *= 1.0f - 0.9f * clumsy;
    brain.airAccuracy *= 1.0f - 0.9f * clumsy;
    brain._shootReactionTime *= 1.0f + 4.0f * clumsy;
    brain.triggerCooldown *= 1.0f + 3.0f * clumsy;
    brain.movementReactionTime *= 1.0f + 1.5f * clumsy;
}

// The player's character thinks with the standard brain, keeping the player's own values: the brain's
// tuning with the player's health, speed and multipliers, handicapped by the match's skill.
void Autoplay::ArmPlayer(PlayerController& player) {
    // `armed_` is set only once the player has its info, so a call that comes too early leaves the
    // next event free to try again.
    if (armed_ || !player.Info()) return;
    armed_ = true;
    // A clone is needed because the lines below write to the brain. Changing the loaded asset
    // would carry one match's handicap into the next.
    auto brain = engine::CloneAsset(*engine::AssetDatabase::Load<PlayerAIInfoBase>(kBrain));
    // A draw of 0.25 in a range of 0.4 to 0.8 gives 0.4 + 0.4 * 0.25 = 0.5. The value is kept in
    // the outcome for the report line.
    outcome_.skill = minSkill + (maxSkill - minSkill) * skillDraws_.Value();
    Handicap(*brain, outcome_.skill);
    // `own` refers to the info that SetInfo replaces, so its values are copied over before that
    // call.
    const PlayerInfo& own = *player.Info();
    brain->movementSpeed = own.movementSpeed;
    brain->health = own.health;
    brain->bulletSpeedMultiplier = own.bulletSpeedMultiplier;
    brain->reloadTimeMultiplier = own.reloadTimeMultiplier;
    brain->damageMultiplier = own.damageMultiplier;
    player.SetInfo(brain);
    if (!player.Owner().GetComponent<CharacterAI>()) player.Owner().AddComponent<CharacterAI>();
}

void Autoplay::PictureWhenUp(const char* what, bool up, int frames) {
    int& count = upFrames_[what];
    count = up ? count + 1 : 0;
    // Equality rather than "at least" gives one picture per unbroken stretch; a single frame down
    // starts the count again. `pictures_` runs on across bounties: with two played and 14 pictures
    // taken, the next fame picture is "03-15-fame".
    if (count == frames && picture) picture(fmt::format("{:02}-{:02}-{}", played + 1, ++pictures_, what));
}

// A person presses only what they can see: a button still under something in front of it (the loading
// cover fading out over the first menu) waits.
bool Autoplay::Press(engine::Button* button, const char* what) {
    if (!button || !button->IsInteractable() || !button->Owner().ActiveInHierarchy()) return false;
    auto* rect = button->Owner().GetComponent<engine::RectTransform>();
    if (!rect) return false;
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are opposite, so their average is the centre: (100, 200) and (300, 260) give
    // (200, 230).
    const glm::vec2 at = glm::vec2(corners[0] + corners[2]) * 0.5f;
    if (const engine::EventSystem* events = engine::EventSystem::Current()) {
        const std::vector<engine::RaycastResult> hits = events->RaycastAll(at);
        const engine::SceneObject* front = hits.empty() ? nullptr : hits.front().object.Get();
        // The front hit may be the button itself or something inside it, such as its caption. No
        // hit at all also refuses the press. Without a current event system this check is skipped.
        if (!front || (front != &button->Owner() && !front->IsChildOf(button->Owner()))) return false;
    }
    if (picture) picture(fmt::format("{:02}-{:02}-{}", played + 1, ++pictures_, what));
    pressAt_ = at;
    Inject(engine::InputEvent::Type::FingerDown, pressAt_);
    // Makes the next Tick release the pointer before it does anything else, so two presses can't
    // overlap.
    pressedFrames_ = 1;
    return true;
}

bool Autoplay::CloseVideo() {
    auto* video = Find(video_);
    if (!video) return false;
    if (video->Rewarded()) Press(video->CloseButton(), "video");
    return true;
}

bool Autoplay::FollowTutorial() {
    bool leading = false;
    for (auto* tutorial : engine::Engine::FindObjectsOfType<Utilities::Tutorial::CinematicsTutorial>()) {
        const Cinematics::CinematicsTutorialMode* cut = tutorial->cinematics.Get();
        if (!cut || !cut->IsPlaying()) continue;
        leading = true;
        // While the cut scene is running there is nothing to press, but `leading` still keeps Tick
        // away from the screens behind it.
        if (!cut->IsPaused()) continue;
        // After Play the bounty tutorial points at an offer once the match has shown them.
        if (const auto* bounty = dynamic_cast<const Utilities::Tutorial::BountyTutorial*>(tutorial);
            bounty && bounty->playPressed && !bounty->selectPressed) {
            GameManagerBounty* match = GameManagerBounty::Instance();
            const BountySelectorScreen* offers = match ? match->bountySelectorScreen.Get() : nullptr;
            // Returning true holds everything back until the match exists and either has its
            // bounty or shows settled offers; pressing earlier would aim at an offer not yet in
            // place.
            if (!match || (!match->CurrentBounty && (!offers || !Settled(offers->anim.Get())))) return true;
        }
        // The first button that accepts the press wins. Hidden, disabled or covered ones make
        // Press return false and are passed over.
        for (engine::Button* button : tutorial->Owner().GetComponentsInChildren<engine::Button>()) {
            if (!Press(button, "tutorial")) continue;
            // Takes effect when Tick releases this press, which then puts the usual wait back.
            settleFrames_ = kTutorialSettleFrames;
            return true;
        }
    }
    return leading;
}

void Autoplay::Tick() {
    if (finished) return;
    // A press on frame 100 is released on frame 101, and the next choice comes on frame 104 at the
    // earliest, or 141 after a tutorial's button.
    if (pressedFrames_ > 0) {
        Inject(engine::InputEvent::Type::FingerUp, pressAt_);
        pressedFrames_ = 0;
        // A press lands before the next is chosen; a tutorial's button is given time to act.
        waitUntilFrame_ = engine::Time::FrameCount() + settleFrames_;
        settleFrames_ = kSettleFrames;
        return;
    }
    // Ticks spent waiting count too; only Report sets the counter back, so the limit applies to
    // each bounty and not to the whole run.
    if (++idleFrames_ > kStuckFrames) {
        if (print) print(fmt::format("autoplay: stuck after {} of {} bounties", played, bounties));
        Stop(false);
        return;
    }
    if (engine::Time::FrameCount() < waitUntilFrame_) return;
    if (FollowTutorial()) return;

    GameManagerBounty* match = GameManagerBounty::Instance();
    MainMenu* menu = MainMenu::Instance();
    if (!match) {
        // True only on the first Tick that gets here after a match has gone, so each match is
        // reported once.
        if (inMatch_) {
            inMatch_ = false;
            Report();
            if (played >= bounties) {
                Stop(true);
                return;
            }
            if (spend) spender_.Begin();
        }
        if (menu && !menu->IsPlaying() && !spender_.Done()) {
            // No button from the spender means there is nothing to press on this Tick. Either way
            // the play button waits until the spender is done.
            if (engine::Button* button = spender_.Next()) Press(button, "shop");
            return;
        }
        // A tutorial may leave the player in a section: back home first.
        if (menu && !menu->IsPlaying() && !menu->IsShowing() && menu->animator &&
            !menu->animator->Animating()) {
            if (engine::SceneObject* home = engine::Engine::Find("Home Tab"))
                Press(home->GetComponent<engine::Button>(), "section");
            return;
        }
        if (menu && !menu->IsPlaying() && Settled(menu->animator.Get()))
            Press(menu->playButton.Get(), "menu");
        return;
    }
    inMatch_ = true;
    // A revive's video that has paid is closed before anything else: left up, it would cover the fight
    // and the next revive dialog.
    if (auto* video = Find(video_); video && video->Rewarded()) {
        Press(video->CloseButton(), "video");
        return;
    }
    // Copied while the match is alive, because Report runs after its instance has gone.
    if (match->CurrentBounty) {
        outcome_.world = match->CurrentBounty->World;
        outcome_.bounty = match->CurrentBounty->Index;
    }

    // The offers: one picked with the seeded random numbers, once the screen has settled.
    BountySelectorScreen* offers = match->bountySelectorScreen.Get();
    if (offers && !offers->bountySelected && !offers->selectors.empty() && Settled(offers->anim.Get())) {
        // The upper bound is exclusive: three offers give 0, 1 or 2. A new number is drawn on each
        // Tick until a press lands, so a card that isn't ready uses up draws and may lose its turn
        // to another.
        const int pick = engine::Random::Range(0, static_cast<int>(offers->selectors.size()));
        BountySelectorUI* card = offers->selectors[static_cast<size_t>(pick)].Get();
        if (card && Settled(card->openAnim.Get())) Press(card->selectButton.Get(), "offers");
        return;
    }

    // The revive dialog: one of the offers shown, or the refusal, picked with the seeded random numbers.
    if (auto* revive = Find(revive_);
        revive && revive->Prompting() && revive->dialog && Settled(revive->dialog->animator.Get())) {
        // While a revive is under way only its video is attended to; the conditions below keep
        // further choices from being made.
        if (revive->tryingToRevive && CloseVideo()) return;
        std::vector<engine::Button*> choices;
        // Collects only the offers that are on screen and can be pressed, so the draw is never
        // spent on a hidden one.
        auto offered = [&](const engine::Ref<UIAnimator>& anim, engine::Button* button) {
            if (anim && Settled(anim.Get()) && anim->Showing() && button && button->IsInteractable())
                choices.push_back(button);
        };
        offered(revive->freeBtnAnim, revive->freeBtn.Get());
        offered(revive->adBtnAnim, revive->adBtn.Get());
        if (revive->gemsBtn)
            offered(revive->gemsBtnAnim, revive->gemsBtn->Owner().GetComponent<engine::Button>());
        // The refusal is always among the choices, so there is one even when no offer is shown.
        // With the free and the ad offer both up, each of the three has one chance in three.
        if (!revive->tryingToRevive) choices.push_back(revive->dialog->m_cancelButton.Get());
        if (refuseRevives && !revive->tryingToRevive) {
            Press(revive->dialog->m_cancelButton.Get(), "revive");
            return;
        }
        if (!choices.empty() && !revive->tryingToRevive)
            Press(choices[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(choices.size())))],
                  "revive");
        return;
    }

    // A fight that goes on too long is left as a player would: pause, then leave.
    if (match->startTime >= 0.0f && !match->AlreadyCompleted() &&
        engine::Time::ScaledTime() - match->startTime > fightLimit) {
        if (auto* pause = Find(pause_)) {
            // Leaving takes several Ticks: the pause button opens the menu, its animation has to
            // end, and then its cancel button is pressed. The return below keeps the other screens
            // out of it meanwhile.
            if (pause->IsShowing() && !pause->animator->Animating()) {
                Press(pause->cancelButton.Get(), "pause");
            } else if (!pause->IsShowing()) {
                Press(pause->pauseButton.Get(), "fight");
            }
        }
        return;
    }

    // The reward screens: the money is claimed or (one time in three) doubled by the video; the
    // bonus gems are taken by the video or (one time in two) skipped.
    auto* result = Find(result_);
    // Once the match is completed an open video comes first, as it would cover the reward buttons.
    if (!result || (match->AlreadyCompleted() && CloseVideo())) return;
    if (picture) {
        // Animators are tested for being active rather than settled, so the banners' frames are
        // counted from when they appear; the fame screen is counted only once its animation is
        // over.
        auto up = [](const auto& ref) { return ref && ref->Owner().ActiveInHierarchy(); };
        PictureWhenUp("victory", up(result->m_winScreenAnimator));
        PictureWhenUp("defeat", up(result->m_defeatcreenAnimator));
        PictureWhenUp("fame", result->fameScreen && Settled(result->fameScreen->m_showAnim.Get()), 80);
    }
    if (UnlockMoneyScreen* money = result->moneyScreen.Get();
        money && Settled(money->m_showAnim.Get()) && !money->alreadyUnlocked && !money->watchingAd) {
        engine::Button* doubled = money->duplicateButton.Get();
        // The draw is made only when doubling can be pressed, so a disabled button uses up no
        // random number. It is made again on a later Tick if the press doesn't land.
        const bool watch = doubled && doubled->IsInteractable() && engine::Random::Range(0, 3) == 0;
        Press(watch ? doubled : money->unlockButton.Get(), "money");
        return;
    }
    if (UnlockGemsScreen* gems = result->gemsScreen.Get();
        gems && Settled(gems->m_showAnim.Get()) && !gems->alreadyUnlocked && !gems->watchingAd) {
        engine::Button* watch = gems->unlockButton.Get();
        // Drawn under the same condition as the money; when the video isn't picked or can't be
        // pressed, the skip button is used.
        const bool take = watch && watch->IsInteractable() && engine::Random::Range(0, 2) == 0;
        Press(take ? watch : gems->skipBtn.Get(), "gems");
    }
}

// Counts the bounty at once, but prints its line only after the XP record and then the tries have
// been read. If either can't be read, a message is printed in place of the line.
void Autoplay::Report() {
    ++played;
    idleFrames_ = 0;
    // The order matters: a cancelled match also has `win` false, so it must be tested before won
    // or lost.
    const char* how = !outcome_.known      ? "unknown"
                      : outcome_.cancelled ? "left"
                      : outcome_.win       ? "won"
                                           : "lost";
    // The callbacks get a copy because `outcome_` is cleared when the next match loads, which may
    // come before they run.
    const Outcome outcome = outcome_;
    // Builds a failure callback that keeps only the pointer to its text, so it has to be given a
    // string that lasts, such as a literal.
    auto unreadable = [this](const char* what) {
        return [this, what] {
            if (print) print(fmt::format("autoplay: the {} record could not be read", what));
        };
    };
    XP::XPManager::Instance().Load(
        [this, how, outcome, unreadable](std::shared_ptr<XP::XPSaver::SaveData_v1> record) {
            if (!record) return;
            // A win books the bounty's XP as unclaimed; the XP itself grows only when the player claims.
            const int64_t xp = record->xp;
            const int64_t unclaimed = record->unclaimedXP;
            const int64_t fame = record->fame;
            BountyManager::Instance().GetRemaningTries(
                [this, how, outcome, xp, unclaimed, fame](int32_t tries) {
                    if (!print) return;
                    print(fmt::format(
                        "bounty {:>3}  world {}  bounty {:>2}  {:<4}  time {:7.2f} s  money {}  gems {}  "
                        "xp {}  unclaimed {}  fame {}  tries {}  skill {:.2f}",
                        played, outcome.world, outcome.bounty, how, outcome.time, UserInfo::Money().get_str(),
                        UserInfo::Gems().get_str(), xp, unclaimed, fame, tries, outcome.skill));
                },
                unreadable("bounty"));
        },
        unreadable("XP"));
}

void Autoplay::Stop(bool success) {
    // Set before quitting, so a Tick that still comes afterwards returns at once and presses
    // nothing.
    finished = true;
    succeeded = success;
    OnGameReadyEvents::UnsubscribeFromLoad(loaded_);
    engine::Application::Quit();
}

}  // namespace devtools
