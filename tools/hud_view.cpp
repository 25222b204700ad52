// Shows one look of the match HUD in the window and saves a picture of it, including the HUDs that no
// level plays yet:
//
//   hud_view --show banner|duel|top|ability|coins|icons|several|clock [--size WxH] [--screenshot PATH]
//
// banner: the bounty's banner during the countdown; duel: the bounty fight; top: the enemy on its top
// platform while the player reloads; ability: the ability bar
// with a combo running; coins: coins flying to the counter; icons: damage numbers with and without an
// icon; several: the HUD of a fight against several enemies; clock: the HUD of a fight against the
// clock with the weapon bar. Without --screenshot the window stays open until it is closed, e.g.
//   SDL_VIDEODRIVER=offscreen build/hud_view --show clock --size 2400x1080 --screenshot /tmp/clock.png
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "GameMain.h"
#include "app/scenes/GameValues.h"
#include "combat/PlayerController.h"
#include "combat/PlayerInfo.h"
#include "combat/abilities/DamageMultiplierAbility.h"
#include "combat/ai/CharacterAI.h"
#include "combat/bullets/BulletHitInfo.h"
#include "combat/bullets/BulletSuperBase.h"
#include "combat/weapons/WeaponBase.h"
#include "combat/weapons/WeaponInfoBase.h"
#include "content/match/MatchContent.h"
#include "match/environment/EnvironmentManager.h"
#include "match/feedback/PointsMngrUI.h"
#include "match/hud/CountdownUI.h"
#include "match/hud/HUDAbility.h"
#include "match/hud/HUDManagerMultipleEnemies.h"
#include "match/hud/HUDManagerSurvival.h"
#include "match/hud/HUDManagerXMinionsOnTime.h"
#include "match/hud/InGameCoinsManagerUI.h"
#include "match/hud/WeaponUI.h"
#include "match/levels/LevelManagerInfo.h"
#include "match/managers/GameManagerBounty.h"
#include "match/managers/GameManagerMultipleEnemies.h"
#include "match/managers/GameManagerXMinionsOnTime.h"
#include "match/spawning/CharacterCreatorInfo.h"
#include "match/spawning/CharacterSpawner.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/bounty/BountyManager.h"
#include "progression/skins/SkinInfo.h"
#include "ui/UIAnimator.h"

namespace {

// Every look is built in steps of this fixed length, so frame counts below read as time: 30 frames
// are half a second.
constexpr double kFrame = 1.0 / 60.0;

// Steps the engine without drawing or polling the window, so a look is fully set up before its
// first picture.
void Run(int frames) {
    for (int i = 0; i < frames; ++i)
        engine::Engine::Frame(kFrame);
}

// The condition is tested before each frame, so one that already holds costs no frame, and once
// more at the end to give the result. It can therefore run twice after it comes true and should
// have no side effects. The default limit of 900 frames is 15 seconds of game time.
template <class F>
bool RunUntil(F done, int limit = 900) {
    for (int i = 0; i < limit && !done(); ++i)
        engine::Engine::Frame(kFrame);
    return done();
}

// The bounty level up to its fight, with both brains off so that the picture holds still.
GameManagerBounty& BountyFight() {
    BountyManager::Instance().SelectBounty(0, {});
    LevelManagerInfo::Require().LoadLevel(engine::AssetDatabase::Load<LevelInfo>("Data/Levels/Bounty"));
    // The match object does not exist until the level is up, so the condition checks the pointer
    // before it reads the flag.
    if (!RunUntil([] { return GameManagerBounty::Instance() && GameManagerBounty::Instance()->IsPlaying; }))
        throw std::runtime_error("the bounty fight did not start");
    GameManagerBounty& match = *GameManagerBounty::Instance();
    // Both fighters get the same treatment. A side that has no CharacterAI just skips the second
    // step.
    for (PlayerController* side : {match.Player.Get(), match.CurrentEnemy.Get()}) {
        side->Invincible = true;
        if (auto* brain = side->Owner().GetComponent<CharacterAI>()) brain->SetEnabled(false);
    }
    // Half a second more, with nobody steering, before the caller changes anything.
    Run(30);
    return match;
}

// The cast gives null both when there is no HUD and when the current one is of another type, so
// either case ends in the exception and callers get a usable reference. Call it after BountyFight,
// once the level has its HUD.
HUDManagerSurvival& BountyHud() {
    auto* hud = dynamic_cast<HUDManagerSurvival*>(HUDManager::InstanceBase());
    if (!hud) throw std::runtime_error("no bounty HUD");
    return *hud;
}

// A point y units over the character's own position, used to place hits, numbers and coins at
// different heights on the body.
glm::vec3 Above(const PlayerController& c, float y) {
    return c.Owner().Position() + glm::vec3(0.0f, y, 0.0f);
}

// A shot of the player's that hits the enemy.
void Hit(GameManagerBounty& match) {
    // The shot is a real one, but its hit is reported by hand, so the look does not depend on the
    // bullet's flight or on where the enemy stands.
    WeaponBase& weapon = *match.Player->Weapon();
    BulletSuperBase* fired = nullptr;
    // The listener writes to a local variable through a reference, so it has to be unsubscribed
    // before this function returns. Should one shot announce several bullets, the last one is
    // kept.
    auto listen = weapon.OnBulletShotMoreInfo.Subscribe(
        [&fired](glm::vec2, glm::vec2, BulletSuperBase& bullet) { fired = &bullet; });
    // A full magazine and a last shot far in the past keep ammunition and the firing interval from
    // standing in the way, which matters when ShowAbility calls this three times within 24 frames.
    weapon.currentBullets = weapon.InfoBase->capacity;
    weapon.lastShootTime = -1e9f;
    weapon.Shoot({1.0f, 0.0f});
    weapon.OnBulletShotMoreInfo.Unsubscribe(listen);
    BulletHitInfo hit;
    hit.contactPoint = Above(*match.CurrentEnemy, 1.0f);
    hit.damageDone = static_cast<uint64_t>(weapon.InfoBase->damagePerBullet);
    // If the weapon announced no bullet, there is nobody to report the hit and the look goes on
    // without it.
    if (fired) fired->OnHitTarget.Invoke(*match.CurrentEnemy, hit);
}

// This repeats the start of BountyFight instead of calling it, because that function returns only
// when the fight is on and the countdown is over.
void ShowBanner() {
    BountyManager::Instance().SelectBounty(0, {});
    LevelManagerInfo::Require().LoadLevel(engine::AssetDatabase::Load<LevelInfo>("Data/Levels/Bounty"));
    // The HUD, its countdown and the animator are each checked before use, since the wait starts
    // while the level may still be loading.
    RunUntil([] {
        auto* hud = dynamic_cast<HUDManagerSurvival*>(HUDManager::InstanceBase());
        return hud && hud->m_countdownUI && hud->m_countdownUI->anim && hud->m_countdownUI->anim->Showing();
    });
    Run(40);  // zoomed in, the bar about half full
}

// Three frames are 0.05 seconds, so the picture catches the feedback of the hit just after it
// starts.
void ShowDuel() {
    GameManagerBounty& match = BountyFight();
    match.Player->TakeDamage(match.Player->BaseHealth / 3);
    Hit(match);
    Run(3);
}

// The enemy on its top platform (its bar by the top strip) and the player half-way through a reload.
void ShowTop() {
    GameManagerBounty& match = BountyFight();
    // The 40 frames after each hop give the enemy time to finish it before the next one is asked
    // for.
    for (int hop = 0; hop < 2; ++hop) {
        match.CurrentEnemy->Up();
        Run(40);
    }
    WeaponBase& weapon = *match.Player->Weapon();
    // The magazine is emptied first so that there is something to reload.
    weapon.currentBullets = 0;
    weapon.Reload();
    // At 60 frames a second, 30 frames per second of reload time is half of it: a reload of 1.5
    // seconds runs for 45 frames, or 0.75 seconds.
    Run(static_cast<int>(30.0f * weapon.InfoBase->reloadTime));
}

void ShowAbility() {
    GameManagerBounty& match = BountyFight();
    // Both are static because the window goes on drawing the HUD after this function has returned,
    // and the ability given to it must not end with the call.
    static Abilities::DamageMultiplierAbilityInfo info;
    static std::shared_ptr<Abilities::AbilityBase> ability;
    ability = info.CreateAbility(*match.Player);
    BountyHud().ability->Setup(ability);
    // Three hits, eight frames apart, build up the combo. The 20 frames after them let the bar
    // follow while the combo still runs.
    for (int i = 0; i < 3; ++i) {
        Hit(match);
        Run(8);
    }
    Run(20);
}

// Two batches are started 30 frames apart, so the picture has coins at two stages of the flight:
// the first batch is 50 frames old by then and the second 20.
void ShowCoins() {
    GameManagerBounty& match = BountyFight();
    HUDManagerSurvival& hud = BountyHud();
    const auto corners = hud.currentCoinsRT->GetWorldCorners();
    // The target is the middle of one side of the counter: the x of corner 0 and the mean height
    // of corners 0 and 1. Heights of 100 and 140 give 120.
    const glm::vec2 counter{corners[0].x, 0.5f * (corners[0].y + corners[1].y)};
    engine::Ref<engine::Label> label = hud.currentCoins;
    // The callback may run much later, so it holds a Ref and tests it before writing the text.
    hud.inGameCoins->Show(15, Above(*match.CurrentEnemy, 1.6f), counter, [label] {
        if (label) label->text = "$15";
    });
    Run(30);
    hud.inGameCoins->Show(45, Above(*match.CurrentEnemy, 1.2f), counter, {});
    Run(20);
}

// The amounts are fixed and no damage is dealt; the numbers are put up directly, at different
// heights so that they do not cover each other.
void ShowIcons() {
    GameManagerBounty& match = BountyFight();
    PointsMngrUI& points = *PointsMngrUI::Instance();
    points.Default(Above(*match.CurrentEnemy, 1.0f), 120);
    points.Headshot(Above(*match.CurrentEnemy, 2.0f), 250);
    // The heal is filled in by hand and shown through the pool of the default hit type. If the
    // pool hands out nothing, only this number is left out.
    PointsUIInfo heal;
    heal.text = "+300";
    heal.image = "\u2764";
    heal.color = engine::Color::FromHex("#4cc26a");
    heal.applyColorToImg = true;
    if (PointsUI* shown = points.GetPool(PointsMngrUI::HitType::Default)->Spawn(&points.Owner()))
        shown->ShowAtWorld(heal, Above(*match.Player, 1.8f));
    // Seven frames are about 0.12 seconds, early enough for all three numbers to be on screen.
    Run(7);
}

// The arena with the player and two enemies on their stacks, under a story manager and its HUD.
struct StoryFight {
    // These pointers do not own the characters. They stay null until the spawners' callbacks fill
    // them in.
    PlayerController* player = nullptr;
    PlayerController* enemies[2] = {nullptr, nullptr};
};

// Works for any manager type that has Player, IsPlaying, OnGameSetup and OnFightStart. It stands
// in for the normal start of a match: arena, characters, HUD, then the start events. What is
// particular to one mode, such as OnEnemySet, is left to the caller, who must raise it afterwards,
// when the HUD is there to hear it.
template <class Manager>
StoryFight StoryArena(Manager& manager, const char* hudTemplate) {
    StoryFight fight;
    engine::Templates::Instantiate("Arena");
    EnvironmentManager* arena = EnvironmentManager::Instance();
    // A second spawner beside the enemy's, so that two enemies share its stack.
    CharacterSpawner* second = arena->enemySpawner->Owner().AddComponent<CharacterSpawner>();
    // The new spawner takes its place in the arena from the enemy's one, so both enemies start
    // from the same point.
    second->platform = arena->enemySpawner->platform;
    second->layer = arena->enemySpawner->layer;
    second->spawnPosition = arena->enemySpawner->spawnPosition;
    auto info = engine::AssetDatabase::Load<PlayerInfo>("Data/Characters/Duelist");
    auto pistol = engine::AssetDatabase::Load<WeaponInfoBase>("Data/Weapons/Pistol");
    // The skin is set on a clone, so the loaded asset keeps its own. This is needed because both
    // enemies are made from the same EnemyCreator with different skins.
    auto dressed = [](const char* creator, const char* skin) {
        auto copy = engine::CloneAsset(*engine::AssetDatabase::Load<CharacterCreatorInfo>(creator));
        copy->skin.asset = engine::AssetDatabase::Load<SkinInfo>(skin);
        return copy;
    };
    auto player = dressed("Data/Characters/PlayerCreator", "Data/Skins/List/SheriffSkin");
    auto first = dressed("Data/Characters/EnemyCreator", "Data/Skins/List/PirateSkin");
    auto other = dressed("Data/Characters/EnemyCreator", "Data/Skins/List/NinjaSkin");
    // The callbacks hold a reference to the local result, so they must have run before this
    // function returns. The 40 frames give them time, and the check after them stops the look if a
    // character is missing.
    arena->playerSpawner->Spawn(info, *player, pistol, [&](PlayerController& c) { fight.player = &c; });
    arena->enemySpawner->Spawn(info, *first, pistol, [&](PlayerController& c) { fight.enemies[0] = &c; });
    second->Spawn(info, *other, pistol, [&](PlayerController& c) { fight.enemies[1] = &c; });
    Run(40);
    if (!fight.player || !fight.enemies[0] || !fight.enemies[1]) throw std::runtime_error("no characters");
    engine::Templates::Instantiate(hudTemplate);
    // One frame lets the new HUD come up before Setup is called on it.
    Run(1);
    // The player is set before Setup and the events, and IsPlaying before OnFightStart, so that
    // listeners already find the manager in the matching state.
    manager.Player = fight.player;
    if (HUDManager* hud = HUDManager::InstanceBase()) hud->Setup();
    manager.OnGameSetup.Invoke();
    manager.IsPlaying = true;
    manager.OnFightStart.Invoke();
    fight.enemies[1]->Up();  // the second enemy a platform higher
    // Different amounts make the two health bars easy to tell apart: with a base health of 1000
    // the enemies are dealt 250 and 600.
    fight.enemies[0]->TakeDamage(fight.enemies[0]->BaseHealth / 4);
    fight.enemies[1]->TakeDamage(fight.enemies[1]->BaseHealth * 3 / 5);
    return fight;
}

void ShowSeveral() {
    auto* manager = engine::SceneObject::Create("Match")->AddComponent<GameManagerMultipleEnemies>();
    StoryFight fight = StoryArena(*manager, content::kMultipleEnemiesHudTemplate);
    // The second argument is the enemy's slot, counted from 0, and follows the order of the array.
    manager->OnEnemySet.Invoke(*fight.enemies[0], 0);
    manager->OnEnemySet.Invoke(*fight.enemies[1], 1);
    Run(60);
}

void ShowClock() {
    auto* manager = engine::SceneObject::Create("Match")->AddComponent<GameManagerXMinionsOnTime>();
    StoryFight fight = StoryArena(*manager, content::kMinionsOnTimeHudTemplate);
    // This mode announces a single enemy without a slot; the second one only stands in the arena.
    // The count of 7 is an example value, and the clock starts at the current scaled time.
    manager->OnEnemySet.Invoke(*fight.enemies[0]);
    manager->OnCountChange.Invoke(7);
    manager->OnStartTime.Invoke(engine::Time::ScaledTime(), manager->targetTime);
    // The weapon bar is put into its reloading state by hand, with no real reload behind it. A HUD
    // without one is left as it is.
    if (auto* weapon = engine::Engine::FindObjectOfType<WeaponUI>()) {
        weapon->player = fight.player;
        weapon->text->text = "Pistol";
        weapon->reloading = true;
        weapon->barAnimator->Show();
    }
    Run(45);
}

// Maps the name given to --show to the function that builds the look. A new look needs its entry
// here and its name in the usage text of main.
const std::map<std::string, std::function<void()>> kLooks = {
    {"banner", ShowBanner}, {"duel", ShowDuel},       {"ability", ShowAbility}, {"coins", ShowCoins},
    {"icons", ShowIcons},   {"several", ShowSeveral}, {"clock", ShowClock},     {"top", ShowTop},
};

}  // namespace

// Builds the chosen look with the clock running, freezes it, and then either saves one picture or
// keeps the window open. Every failure, from a bad argument to an exception, exits with 1.
int main(int argc, char** argv) {
    std::string look = "duel", screenshot;
    engine::SdlBackend::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that comes last without its value fails this test and those below, and ends in
        // the usage text.
        if (arg == "--show" && i + 1 < argc) {
            look = argv[++i];
        } else if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (arg == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2) {
                std::fprintf(stderr, "--size takes WxH, e.g. 2400x1080\n");
                return 1;
            }
        } else {
            std::fprintf(
                stderr,
                "usage: hud_view --show banner|duel|top|ability|coins|icons|several|clock [--size WxH] "
                "[--screenshot PATH]\n");
            return 1;
        }
    }
    // The name is looked up before the window is made, so a typing error costs no start-up.
    auto shown = kLooks.find(look);
    if (shown == kLooks.end()) {
        std::fprintf(stderr, "no look named '%s'\n", look.c_str());
        return 1;
    }
    try {
        // The final 0 keeps a driver that is already set in the environment. It must come before
        // the backend is constructed, which may read it.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::SdlBackend window(options);
        engine::Log::SetEcho(false);
        game::RegisterContent();
        GameValues::Initialize();
        shown->second();
        // Frozen only after the look is built, since the builders need time to pass.
        engine::Time::SetTimeScale(0.0f);  // the look holds still
        window.Render();
        if (!screenshot.empty()) return window.SaveScreenshot(screenshot) ? 0 : 1;
        // Frames still run here, so the window stays responsive while scaled time stands still.
        while (window.PollEvents()) {
            engine::Engine::Frame(kFrame);
            window.Render();
            window.Present();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
