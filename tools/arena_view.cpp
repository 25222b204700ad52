// Watch two characters hop and shoot in the arena. Each side is driven by a simple scripted duelist (or
// the left one by hand with --manual, through the game's touch input with the mouse as a finger: the
// left third of the window hops, by a tap on its upper or lower half or, with --controls swipe, by a
// swipe up or down there; a touch elsewhere fires at that point; W and S hop too), so the platforms,
// weapons, bullets and impacts can be looked at without the enemy brain.
//
//   arena_view [--player pistol|rifle|shotgun|bazooka[.LEVEL]] [--enemy ...] [--seed N] [--manual]
//              [--controls tap|swipe]
//              [--headless] [--frames N] [--matches N] [--screenshot PATH --screenshot-frame N]
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "GameMain.h"
#include "combat/PlayerController.h"
#include "combat/bullets/BulletSuperBase.h"
#include "combat/input/GameInputManager.h"
#include "combat/weapons/WeaponBase.h"
#include "content/app/AudioContent.h"
#include "devtools/DuelHud.h"
#include "devtools/DuelWeapons.h"
#include "devtools/HandControls.h"
#include "match/levels/LevelManagerInfo.h"
#include "match/loading/OnGameReadyEvents.h"
#include "match/managers/GameManagerBounty.h"
#include "match/spawning/CharacterCreatorInfo.h"
#include "platform/core/Application.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Backend.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/IRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlBackend.h"
#include "ui/InputHelper.h"

namespace {

struct Options {
    std::string playerWeapon = "pistol";
    std::string enemyWeapon = "pistol";
    uint64_t seed = 1;
    bool manual = false;
    TouchMovementType controls = TouchMovementType::Tap;
    bool headless = false;
    // Negative means not given. main then uses screenshotFrame as the limit when a screenshot path
    // is set.
    int64_t frames = -1;
    // MatchLoop quits only when this is above 0 and that many matches are over, so the default
    // keeps starting new ones.
    int matches = -1;
    std::string screenshot;
    int64_t screenshotFrame = 240;
};

// A stand-in duelist: hops now and then, aims at the opponent's body with some error and fires when
// its weapon is ready.
class ScriptedDuelist : public engine::Component {
public:
    // Both references are filled in by Configure once the characters exist; until then Tick
    // returns at once.
    engine::Ref<PlayerController> self;
    engine::Ref<PlayerController> opponent;
    // Each tick rolls for a hop first and then, separately, for a shot, so a duelist can do both
    // in one frame. The draws come from the same engine::Random that main seeds, so adding,
    // removing or reordering one shifts all the draws after it.
    void Tick() override {
        GameManagerBase* match = GameManagerBase::InstanceBase();
        // Without a game manager the duelist still acts; with one it stands still whenever the
        // match is not being played.
        if (!self || !opponent || (match && !match->IsPlaying)) return;
        // The chance is per tick, not per second: 0.012 means one hop in about 83 ticks on
        // average, half of them up and half down.
        if (engine::Random::Value() < 0.012f) {
            if (engine::Random::Value() < 0.5f) {
                self->Up();
            } else {
                self->Down();
            }
        }
        WeaponBase* weapon = self->Weapon();
        if (!weapon || !self->ShootPosition()) return;
        const bool automatic = weapon->InfoBase->isAutomatic;
        // An automatic weapon goes on to Shoot every tick. Any other gets past this line in about
        // 8 of 100 ticks, which spaces its shots out.
        if (!automatic && engine::Random::Value() > 0.08f) return;
        const glm::vec2 muzzle(self->ShootPosition()->Position());
        // The error is vertical only: an opponent at height 2 is aimed at somewhere between 1.1
        // and 3.0.
        const glm::vec2 aim =
            glm::vec2(opponent->Owner().Position()) + glm::vec2(0.0f, engine::Random::Range(-0.9f, 1.0f));
        const glm::vec2 d = aim - muzzle;
        // Shoot is given a unit direction. With the muzzle exactly on the aim point the division
        // would be by zero, so that tick fires nothing.
        if (glm::length(d) > 0.0f) weapon->Shoot(d / glm::length(d));
    }
};

// The tally of one character for the current match. The handlers made in Follow keep references to
// it, so a Side has to stay at its address while they can still fire; BuildScene therefore clears
// it in place.
struct Side {
    engine::Ref<PlayerController> character;
    int shots = 0, hits = 0, headshots = 0;
    // The sum of all drops in health. Healing is not subtracted, so this can exceed the health the
    // character started with.
    uint64_t damageTaken = 0;
};

struct Match {
    Side player, enemy;
    // Counts from 1, since BuildScene raises it before each match. It is the one value that
    // carries over from match to match.
    int number = 0;
    // Set when the match is won, lost or left. MatchLoop waits on it and DrawHud shows the end
    // text by it.
    bool over = false;
    engine::Ref<GameManagerBounty> manager;
};

// The one match record, shared by the scene builder, the event handlers, the HUD and MatchLoop.
// Being a local static it is never moved, which the references held by Follow's handlers rely on.
Match& Current() {
    static Match match;
    return match;
}

// Counts shots and hits of one side, bullet by bullet.
void Follow(Side& side) {
    // The character must be set before this call. One without a weapon gets no counters at all,
    // not even for damage, because the return comes before the first subscription.
    WeaponBase* weapon = side.character->Weapon();
    if (!weapon) return;
    // Capturing the reference parameter by reference binds to the Side itself and not to this
    // call's parameter, so the handlers outlive Follow without trouble as long as the Side does.
    weapon->OnShoot.Subscribe([&side](int32_t, int32_t) { ++side.shots; });
    side.character->OnHitTarget.Subscribe([&side](Target&, glm::vec3) { ++side.hits; });
    side.character->OnHealthChange.Subscribe([&side](uint64_t old, uint64_t now) {
        // The values are unsigned, so without this test a rise in health would wrap round to a
        // huge number. A change from 100 to 70 adds 30; one from 70 to 90 adds nothing.
        if (now < old) side.damageTaken += old - now;
    });
    // The character's own hit event does not say where the hit landed, so each bullet is followed
    // from the moment it is shot and its hit details are read.
    weapon->OnBulletShotMoreInfo.Subscribe([&side](glm::vec2, glm::vec2, BulletSuperBase& bullet) {
        bullet.OnHitTarget.Subscribe([&side](Target&, const BulletHitInfo& hit) {
            if (hit.isHeadshot) ++side.headshots;
        });
    });
}

void Configure(GameManagerBounty& manager, const Options& options);

// Runs at every load of the scene. It clears the shared record, arranges for Configure to be
// called when the level is ready, and then starts the level load.
void BuildScene(const Options& options) {
    using engine::AssetDatabase;
    Match& m = Current();
    ++m.number;
    // Cleared before the load starts: the new MatchLoop would otherwise take the last match's flag
    // for its own, and the HUD would go on showing the end text.
    m.over = false;
    m.player = {};
    m.enemy = {};
    if (options.manual) devtools::PlayByHand(options.controls);
    // The match is the bounty level's, built by the level loader; its manager takes our sides just
    // before it sets up.
    static engine::Subscription loaded;
    OnGameReadyEvents::InstanceOrNew();
    // Subscribed before LoadLevel so that the event can't be missed. The options are copied
    // because the handler may run after this function has returned.
    loaded = OnGameReadyEvents::SubscribeToLoad([options] {
        // The handler removes itself, so it serves one load only; each match subscribes afresh.
        // The handle is static, which lets the handler reach it without a capture.
        OnGameReadyEvents::UnsubscribeFromLoad(loaded);
        if (GameManagerBounty* manager = GameManagerBounty::Instance()) Configure(*manager, options);
    });
    LevelManagerInfo::Require().LoadLevel(AssetDatabase::Load<LevelInfo>("Data/Levels/Bounty"));
}

// Works in two stages. The creators and weapons are handed over at once, before the manager builds
// its characters; whatever needs the characters themselves waits in the OnGameSetup handler.
void Configure(GameManagerBounty& target, const Options& options) {
    using engine::AssetDatabase;
    Match& m = Current();
    GameManagerBounty* manager = &target;
    manager->playerCreator.asset = AssetDatabase::Load<CharacterCreatorInfo>("Data/Characters/PlayerCreator");
    manager->enemyCreator.asset = AssetDatabase::Load<CharacterCreatorInfo>("Data/Characters/EnemyCreator");
    manager->playerWeapon.asset = devtools::DuelWeapons::Load(options.playerWeapon);
    manager->enemyWeapon.asset = devtools::DuelWeapons::Load(options.enemyWeapon);
    m.manager = manager;
    manager->OnGameSetup.Subscribe([manager, manual = options.manual] {
        Match& match = Current();
        // These are assigned before the Follow calls below, which read the character from the
        // Side.
        match.player.character = manager->Player;
        match.enemy.character = manager->CurrentEnemy;
        if (manual) {
            InputHelper::Select(GameInputManager::Instance());  // the person's hands, through PlayerInput
        } else {
            // Only an unattended left side gets a script. With --manual it would fight the person
            // for the same character.
            auto* a = manager->Player->Owner().AddComponent<ScriptedDuelist>();
            a->self = manager->Player;
            a->opponent = manager->CurrentEnemy;
        }
        // The right side is scripted in both modes.
        auto* b = manager->CurrentEnemy->Owner().AddComponent<ScriptedDuelist>();
        b->self = manager->CurrentEnemy;
        b->opponent = manager->Player;
        Follow(match.player);
        Follow(match.enemy);
    });
    // Left through the pause menu: the next match follows, as after a win.
    manager->OnCancelGame.Subscribe([] {
        // Only the flag and a short line: a match that was left has no winner, so no statistics
        // are printed.
        Current().over = true;
        fmt::print("match {}: left\n", Current().number);
        std::fflush(stdout);
    });
    manager->OnComplete.Subscribe([manager](bool win) {
        Match& match = Current();
        match.over = true;
        // Measured now and passed by value, so the delay before the report does not count as fight
        // time.
        const float time = engine::Time::ScaledTime() - manager->startTime;
        // The killing hit is reported to its shooter right after the death: print a frame later.
        engine::Engine::Post([win, time] {
            // The counters are read here, not when the match completed, so they include the
            // killing hit. They still belong to this match, because MatchLoop waits 2.5 s before
            // it loads the scene that clears them.
            Match& match = Current();
            fmt::print(
                "match {}: {} wins after {:.1f} s | left: {} shots, {} hits, {} headshots, {} damage taken | "
                "right: "
                "{} shots, {} hits, {} headshots, {} damage taken\n",
                match.number, win ? "left" : "right", time, match.player.shots, match.player.hits,
                match.player.headshots, match.player.damageTaken, match.enemy.shots, match.enemy.hits,
                match.enemy.headshots, match.enemy.damageTaken);
            // Shows the line at once even when the output goes to a pipe or a file, where it would
            // otherwise sit in the buffer.
            std::fflush(stdout);
        });
    });
}

// Health bars and ammunition over each stack.
void DrawHud(engine::IRenderer& r) {
    Match& m = Current();
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    auto bar = [&](Side& side, devtools::DuelSide where) {
        PlayerController* c = side.character.Get();
        // The references are empty between BuildScene and the manager's setup, and frames may be
        // drawn in that time.
        if (!c) return;
        // Under the match HUD's top strip, as the duel simulator's readouts.
        const devtools::DuelReadoutBox box =
            devtools::DuelReadout(where, static_cast<float>(r.Width()), static_cast<float>(r.Height()));
        // The bar sits at the bottom of the readout box with a margin of 2. For a box from x 100
        // to 400 with its lower edge at 80, the bar starts at 102, 62 and is 296 by 16; the dark
        // plate below it, 2 larger on each side, reaches the box's edges.
        const float h = 16.0f, left = box.lo.x + 2.0f, y = box.hi.y - 2.0f - h,
                    w = box.hi.x - box.lo.x - 4.0f;
        r.FillRect({left - 2, y - 2, w + 4, h + 4}, engine::Color::FromHex("#0d1117"));
        // The filled share of the bar; a base health of 0 counts as empty instead of dividing by
        // zero. With 30 of 120 the share is 0.25, which is not above 0.3 and so is drawn in red.
        const float f =
            c->BaseHealth ? static_cast<float>(c->Health()) / static_cast<float>(c->BaseHealth) : 0.0f;
        r.FillRect({left, y, w * f, h}, engine::Color::FromHex(f > 0.3f ? "#5cd65c" : "#e8553f"));
        engine::TextStyle style;
        style.size = 16;
        std::string text = fmt::format("{} / {}", c->Health(), c->BaseHealth);
        if (WeaponBase* weapon = c->Weapon()) {
            text += weapon->Reloading
                        ? "   reloading"
                        : fmt::format("   {} / {}", weapon->CurrentBullets(), weapon->InfoBase->capacity);
        }
        r.Text(text, {left, y - 24}, style, engine::Color::White());
    };
    bar(m.player, devtools::DuelSide::Left);
    bar(m.enemy, devtools::DuelSide::Right);
    // Also shown after leaving through the pause menu, since that sets the same flag.
    if (m.over) {
        engine::TextStyle big;
        big.size = 36;
        r.Text("K.O.", {static_cast<float>(r.Width()) * 0.5f - 40, static_cast<float>(r.Height()) * 0.5f},
               big, engine::Color::FromHex("#ffd23f"));
    }
}

// Starts the next match a little after the last one ended.
class MatchLoop : public engine::Component {
public:
    Options options;
    // Negative while no end has been noticed; otherwise the scaled time of the first tick that saw
    // the match over.
    float endedAt = -1.0f;
    void Tick() override {
        Match& m = Current();
        if (!m.over) return;
        if (endedAt < 0.0f) endedAt = engine::Time::ScaledTime();
        if (engine::Time::ScaledTime() - endedAt < 2.5f) return;
        // The number counts from 1, so with --matches 3 the tool quits after the third match has
        // ended and its pause has passed.
        if (options.matches > 0 && m.number >= options.matches) {
            engine::Engine::RequestQuit();
            return;
        }
        // Starts the wait again, so that ticks which still come before the new scene is in place
        // don't each ask for another load.
        endedAt = -1.0f;
        engine::SceneManager::LoadSceneAsync("Arena View");
    }
};

// Returns false at the first unknown option or bad value and may leave the options half filled, so
// the caller must not use them then.
bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the following argument and moves the loop past it; null when the option was the
        // last one.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        // The type of the target picks the conversion, so a negative seed is refused while a
        // negative frame count is accepted.
        auto number = [&](auto& out) {
            const char* v = next();
            return v && std::from_chars(v, v + std::strlen(v), out).ec == std::errc();
        };
        if (arg == "--player" || arg == "--enemy") {
            const char* v = next();
            if (!v) return false;
            (arg == "--player" ? o.playerWeapon : o.enemyWeapon) = v;
        } else if (arg == "--seed") {
            if (!number(o.seed)) return false;
        } else if (arg == "--frames") {
            if (!number(o.frames)) return false;
        } else if (arg == "--matches") {
            if (!number(o.matches)) return false;
        } else if (arg == "--screenshot") {
            const char* v = next();
            if (!v) return false;
            o.screenshot = v;
        } else if (arg == "--screenshot-frame") {
            if (!number(o.screenshotFrame)) return false;
        } else if (arg == "--manual") {
            o.manual = true;
        } else if (arg == "--controls") {
            const char* v = next();
            const std::string mode = v ? v : "";
            if (mode != "tap" && mode != "swipe") return false;
            o.controls = mode == "swipe" ? TouchMovementType::Swipe : TouchMovementType::Tap;
        } else if (arg == "--headless") {
            o.headless = true;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fputs(
            "usage: arena_view [--player WEAPON] [--enemy WEAPON] [--seed N] [--manual] [--controls "
            "tap|swipe] [--headless] "
            "[--frames N]\n"
            "                  [--matches N] [--screenshot PATH] [--screenshot-frame N]\n"
            "weapons: pistol, rifle, shotgun, bazooka (any case), upgraded with a level such as rifle.2\n",
            stderr);
        return 2;
    }
    // Seeded before the content and the scene are set up, so that their draws, if any, follow the
    // seed too.
    engine::Random::Seed(options.seed);
    game::RegisterContent();
    try {
        // Loaded only to have a wrong name reported before anything opens; the results are dropped
        // and Configure loads the weapons again for each match. The content must be registered
        // first.
        devtools::DuelWeapons::Load(options.playerWeapon);
        devtools::DuelWeapons::Load(options.enemyWeapon);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "arena_view: %s\n", e.what());
        return 1;
    }
    // The builder runs for the first match and again each time MatchLoop loads the scene by this
    // name, so everything a match needs is created in it.
    engine::SceneManager::Register("Arena View", [options] {
        content::AddAudioManager(*engine::SceneObject::Create("Audio"));
        BuildScene(options);
        engine::SceneObject::Create("Match Loop")->AddComponent<MatchLoop>()->options = options;
    });
    // Added once here and not in the scene builder, which would add one more pass with every
    // match.
    engine::RenderSystem::AddPass(100, DrawHud);
    std::unique_ptr<engine::Backend> backend;
    if (options.headless) {
        backend = std::make_unique<engine::HeadlessBackend>();
    } else {
        backend =
            std::make_unique<engine::SdlBackend>(engine::SdlBackend::Options{1280, 720, "Tuskvale arena"});
    }
    engine::Application::SetHeadless(backend->IsHeadless());
    engine::SceneManager::LoadSceneAsync("Arena View");
    engine::RunOptions run;
    run.maxFrames = options.frames;
    if (!options.screenshot.empty()) {
        run.screenshotPath = options.screenshot;
        run.screenshotFrame = options.screenshotFrame;
        // Without --frames the run ends at the screenshot's frame, as nothing is left to do after
        // it.
        if (run.maxFrames < 0) run.maxFrames = options.screenshotFrame;
    }
    engine::Engine::Run(*backend, run);
    return 0;
}
