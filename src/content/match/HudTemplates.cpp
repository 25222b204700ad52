// The bounty level's HUD, as the editor would have laid it out: the two health bars over the
// characters, the enemy's name, the coin counter, the countdown bar, the ammunition (icons or bar) with
// its reload bar, the reload ring, the hit flash, the damage numbers and touch markers with their
// pooled templates, the screen effect's volume and the revive dialog.
#include <cmath>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "content/match/MatchContent.h"
#include "content/ui/MenuLook.h"
#include "content/ui/MenuTemplates.h"
#include "match/feedback/FeedbackManager.h"
#include "match/feedback/FeedbackUI.h"
#include "match/feedback/FeedbackUIPool.h"
#include "match/feedback/GameDynamicPostprocessing.h"
#include "match/feedback/PointsMngrUI.h"
#include "match/feedback/PointsUI.h"
#include "match/hud/BulletsIndicatorUI.h"
#include "match/hud/CountdownUI.h"
#include "match/hud/HUDAbility.h"
#include "match/hud/HUDManagerMultipleEnemies.h"
#include "match/hud/HUDManagerSurvival.h"
#include "match/hud/HUDManagerXMinionsOnTime.h"
#include "match/hud/HUDNewBounty.h"
#include "match/hud/HitOverlay.h"
#include "match/hud/HudShowClip.h"
#include "match/hud/InGameCoinsManagerUI.h"
#include "match/hud/ReloadingIndicator.h"
#include "match/hud/TargetUI.h"
#include "match/hud/WeaponUI.h"
#include "platform/core/Templates.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Shadow.h"
#include "ui/UIAlphaAnimation.h"
#include "ui/UIAnimator.h"
#include "ui/UIPositionAnimation.h"
#include "ui/UIZoomAnimation.h"
#include "ui/bars/BarUI.h"
#include "ui/connectors/UIScreenConnector.h"
#include "ui/connectors/UITransformConnector.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using namespace content::uikit;
using namespace content::menus;

const Color kPlayer = Color::FromHex("#4cc26a");
const Color kEnemy = Color::FromHex("#e0513f");
const Color kTrack = Color{0.05f, 0.07f, 0.1f, 0.8f};
const Color kAmmo = Color::FromHex("#f2c14e");
const Color kHeadshot = Color::FromHex("#ff6a3d");
const Color kAbility = Color::FromHex("#5fb4ff");

void Outline(engine::Label& label) {
    auto* shadow = label.Owner().AddComponent<engine::Shadow>();
    shadow->effectColor = Color{0, 0, 0, 0.8f};
    shadow->effectDistance = {3, -3};
}

// A bar on a dark track; the fill is a horizontal fill image.
BarUI* Bar(SceneObject& parent, const std::string& name, const Place& place, Color fill, bool withText) {
    engine::Image* track = Panel(parent, name, place, kTrack);
    engine::Image* bar = Panel(track->Owner(), "Fill", Place::Fill(4), fill);
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    auto* ui = track->Owner().AddComponent<BarUI>();
    ui->bar = bar;
    ui->background = track;
    if (withText) {
        ui->text = Text(track->Owner(), "Value", Place::Fill(), "", 26, kText);
        ui->text->bold = true;
        Outline(*ui->text.Get());
    }
    ui->max = 1.0f;
    ui->value = 1.0f;
    return ui;
}

// A health bar that floats over its character's head.
TargetUI* HealthBar(SceneObject& parent, const std::string& name, Color fill) {
    BarUI* bar = Bar(parent, name, Place::Centre({260, 40}), fill, true);
    auto* connector = bar->Owner().AddComponent<UITransformConnector>();
    connector->offset3D = {0.0f, 1.2f, 0.0f};
    connector->onUpdate = true;
    auto* target = bar->Owner().AddComponent<TargetUI>();
    target->healthBar = bar;
    target->connector = connector;
    return target;
}

UIAnimator* Flash(SceneObject& o, float maxAlpha, float duration) {
    auto* group = o.AddComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;
    group->interactable = group->blocksRaycasts = false;
    auto* animator = o.AddComponent<UIAnimator>();
    auto* fade = o.AddComponent<UIAlphaAnimation>();
    fade->info.cg = group;
    fade->info.duration = duration;
    fade->info.maxAlpha = maxAlpha;
    fade->info.changeInteractableStatus = false;
    animator->animations.emplace_back(fade);
    return animator;
}

void BuildAmmunition(SceneObject& hud, HUDManagerBasic& manager) {
    engine::RectTransform* panel = Element(hud, "Ammunition", {{0, 0}, {0, 0}, {40, 10}, {520, 80}, {0, 0}});
    auto* ammo = panel->Owner().AddComponent<BulletsIndicatorUI>();
    engine::RectTransform* icons =
        Element(panel->Owner(), "Icons", {{0, 1}, {1, 1}, {0, 0}, {0, 50}, {0, 1}});
    auto* row = icons->Owner().AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(10);
    row->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    ammo->singleBulletsContainer = &icons->Owner();
    ammo->bulletUITemplate = "HUD Bullet Icon";
    BarUI* rounds = Bar(panel->Owner(), "Rounds", {{0, 1}, {1, 1}, {0, -6}, {-20, 38}, {0, 1}}, kAmmo, true);
    rounds->roundText = false;
    ammo->bulletsBar = rounds;
    ammo->bulletsBarContainer = &rounds->Owner();
    BarUI* reload = Bar(panel->Owner(), "Reload", {{0, 0}, {1, 0}, {0, 6}, {-20, 14}, {0, 0}}, kText, false);
    reload->value = 0.0f;
    ammo->reloadingBar = reload;
    ammo->reloadingAnim = AddShowHide(reload->Owner(), false);
    manager.m_bulletsUI = ammo;
}

// The reload ring beside the player's character, at its back: a round track that fills as the weapon
// reloads, the rounds coming back one by one around its middle like a cylinder's chambers.
void BuildReloadRing(SceneObject& root, HUDManager& manager) {
    engine::RectTransform* ring = Element(root, "Reload Ring", Place::Centre({120, 120}));
    auto* indicator = ring->Owner().AddComponent<ReloadingIndicator>();
    auto* connector = ring->Owner().AddComponent<UITransformConnector>();
    connector->offset3D = {-1.15f, 0.1f, 0.0f};
    connector->onUpdate = true;
    auto round = [](engine::Image* image) {
        image->outline = engine::Image::Outline::Ellipse;
        image->raycastTarget = false;
        return image;
    };
    round(Panel(ring->Owner(), "Track", Place::Fill(), kTrack));
    engine::Image* progress = round(Panel(ring->Owner(), "Progress", Place::Fill(8), kAmmo));
    progress->type = engine::Image::Type::Filled;
    progress->fillMethod = engine::Image::FillMethod::Radial360;
    progress->fillOrigin = 2;
    progress->fillAmount = 0.0f;
    indicator->progress = progress;
    round(Panel(ring->Owner(), "Hole", Place::Fill(24), Color::FromHex("#141c27")));
    for (int i = 0; i < 6; ++i) {
        const float angle = glm::radians(90.0f - 60.0f * static_cast<float>(i));
        engine::Image* dot =
            round(Panel(ring->Owner(), fmt::format("Round {}", i),
                        Place::Centre({13, 13}, {20.0f * std::cos(angle), 20.0f * std::sin(angle)}), kAmmo));
        indicator->bullets.emplace_back(AddShowHide(dot->Owner(), false));
    }
    indicator->anim = AddShowHide(ring->Owner(), false);
    manager.reloadIndicator = indicator;
}

// The bounty's banner: its portrait and name with the countdown bar under them; it zooms in when the
// countdown starts and fades out just before the fight.
void BuildBountyBanner(SceneObject& root, HUDManagerSurvival& manager) {
    engine::RectTransform* box = Element(root, "Countdown", {{0.5f, 1}, {0.5f, 1}, {0, -250}, {1000, 210}});
    auto* banner = box->Owner().AddComponent<HUDNewBounty>();
    SceneObject& body = box->Owner();
    Panel(body, "Background", Place::Fill(), kTrack)->raycastTarget = false;
    Panel(body, "Edge", {{0, 1}, {1, 1}, {0, 0}, {0, 6}, {0.5f, 1}}, kAmmo)->raycastTarget = false;
    engine::Image* frame = Panel(body, "Portrait Frame", {{0, 0.5f}, {0, 0.5f}, {105, 8}, {160, 160}}, kAmmo);
    frame->raycastTarget = false;
    engine::Image* portrait = Panel(frame->Owner(), "Portrait", Place::Fill(6), Color::FromHex("#5a6e84"));
    portrait->raycastTarget = false;
    banner->thumbnail = portrait;
    // A plain bust on the portrait, so it reads as a face whatever its colour.
    Panel(portrait->Owner(), "Head", Place::Centre({58, 58}, {0, 22}), Color{0, 0, 0, 0.35f})->raycastTarget =
        false;
    Panel(portrait->Owner(), "Shoulders", {{0, 0}, {1, 0}, {0, 0}, {-36, 44}, {0.5f, 0}},
          Color{0, 0, 0, 0.35f})
        ->raycastTarget = false;
    engine::Label* wanted =
        LocalText(body, "Wanted", {{0, 1}, {1, 1}, {110, -22}, {-260, 44}, {0.5f, 1}}, "hud.bounty.wanted",
                  "Wanted", 32, kAmmo, engine::Label::Alignment::MiddleLeft);
    wanted->bold = true;
    engine::Label* name = Text(body, "Name", {{0, 1}, {1, 1}, {110, -66}, {-260, 70}, {0.5f, 1}}, "", 56,
                               kText, engine::Label::Alignment::MiddleLeft);
    name->bold = true;
    Outline(*name);
    banner->nameLoc = Localize(*name, "");
    LocalText(body, "Ready", {{0, 1}, {1, 1}, {110, -22}, {-260, 44}, {0.5f, 1}}, "hud.get_ready",
              "Get ready", 28, kMuted, engine::Label::Alignment::MiddleRight);
    BarUI* timer = Bar(body, "Timer", {{0, 0}, {1, 0}, {110, 22}, {-260, 22}, {0.5f, 0}}, kAmmo, false);
    timer->value = 0.0f;
    banner->timer = timer;
    banner->anim = AddShowHide(body, false, box, 0.8f);
    auto* clip = body.AddComponent<HudShowClip>();
    clip->anim = banner->anim;
    clip->hold = 1.3f;  // gone as the fight starts
    manager.m_countdownUI = banner;
}

// The plain countdown: "Get ready" over the filling bar, shown while it fills.
void BuildCountdown(SceneObject& root, HUDManagerBasic& manager) {
    engine::RectTransform* box = Element(root, "Countdown", {{0.5f, 1}, {0.5f, 1}, {0, -250}, {720, 90}});
    auto* countdown = box->Owner().AddComponent<CountdownUI>();
    LocalText(box->Owner(), "Ready", {{0, 1}, {1, 1}, {0, 0}, {0, 50}, {0.5f, 1}}, "hud.get_ready",
              "Get ready", 40, kText);
    BarUI* timer = Bar(box->Owner(), "Timer", {{0, 0}, {1, 0}, {0, 0}, {0, 26}, {0.5f, 0}}, kAmmo, false);
    timer->value = 0.0f;
    countdown->timer = timer;
    countdown->anim = AddShowHide(box->Owner(), false);
    manager.m_countdownUI = countdown;
}

// The weapon's bar under the ammunition: its reload or draw time, hidden until something drives it.
void BuildWeaponBar(SceneObject& hud) {
    engine::RectTransform* box = Element(hud, "Weapon", {{0, 0}, {0, 0}, {40, 100}, {520, 56}, {0, 0}});
    auto* weapon = box->Owner().AddComponent<WeaponUI>();
    weapon->text = Text(box->Owner(), "Name", {{0, 1}, {1, 1}, {0, 0}, {-20, 30}, {0, 1}}, "", 26, kMuted,
                        engine::Label::Alignment::MiddleLeft);
    BarUI* bar = Bar(box->Owner(), "Time", {{0, 0}, {1, 0}, {0, 0}, {-20, 16}, {0, 0}}, kMuted, false);
    bar->value = 0.0f;
    weapon->timeBar = bar;
    weapon->barAnimator = AddShowHide(box->Owner(), false);
}

// The ability bar at the bottom centre: a glow behind it while the ability runs, the combo beside it.
// Empty, it is hidden; a match without an ability never shows it.
void BuildAbilityBar(SceneObject& hud, HUDManagerSurvival& manager) {
    engine::RectTransform* box = Element(hud, "Ability", {{0.5f, 0}, {0.5f, 0}, {0, 70}, {640, 64}});
    auto* ability = box->Owner().AddComponent<Abilities::HUDAbility>();
    SceneObject& body = box->Owner();
    engine::Image* glow = Panel(body, "Glow", Place::Fill(-10), kAmmo.WithAlpha(0.45f));
    glow->raycastTarget = false;
    ability->executionAnim = AddShowHide(glow->Owner(), false);
    engine::RectTransform* barBox = Element(body, "Meter", Place::Fill());
    BarUI* bar = Bar(barBox->Owner(), "Bar", Place::Fill(), kAbility, false);
    bar->max = 1.0f;
    bar->value = 0.0f;
    ability->bar = bar;
    ability->barAnim = AddShowHide(barBox->Owner(), false);
    engine::RectTransform* comboBox = Element(body, "Combo", {{1, 0.5f}, {1, 0.5f}, {90, 0}, {150, 70}});
    engine::Label* combo = Text(comboBox->Owner(), "Text", Place::Fill(), "", 52, kAmmo);
    combo->bold = true;
    Outline(*combo);
    ability->comboText = combo;
    ability->comboAnim = AddShowHide(comboBox->Owner(), false, comboBox, 0.6f);
    manager.ability = ability;
}

// One flight of coins: the amount in gold, fading in where the hit was.
void BuildCoinFlight(SceneObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({220, 70});
    auto* coin = root.AddComponent<InGameCoinsUI>();
    engine::Label* label = Text(root, "Text", Place::Fill(), "$0", 46, kAmmo);
    label->bold = true;
    Outline(*label);
    coin->text = label;
    coin->connector = root.AddComponent<UIScreenConnector>();
    coin->anim = AddShowHide(root, false);
}

void BuildFeedback(SceneObject& root) {
    engine::RectTransform* points = Element(root, "Damage Numbers", Place::Fill());
    auto* numbers = points->Owner().AddComponent<PointsMngrUI>();
    numbers->defaultTemplate = "HUD Damage Number";
    numbers->headshotTemplate = "HUD Headshot Number";

    engine::RectTransform* touches = Element(root, "Touch Markers", Place::Fill());
    auto* feedback = touches->Owner().AddComponent<FeedbackManager>();
    auto pool = [&](const char* name, const char* templ) {
        auto* p = Element(touches->Owner(), name, Place::Fill())->Owner().AddComponent<FeedbackUIPool>();
        p->feedbackTemplate = templ;
        return p;
    };
    feedback->up = pool("Up", "HUD Touch Up");
    feedback->down = pool("Down", "HUD Touch Down");
    feedback->shoot = pool("Shoot", "HUD Touch Shoot");

    SceneObject* volumeObject = SceneObject::Create("Post Processing", &root);
    auto* volume = volumeObject->AddComponent<engine::PostProcessVolume>();
    auto* effect = volumeObject->AddComponent<GameDynamicPostprocessing>();
    effect->volume = volume;
    effect->saturationRange = {0.0f, 1.0f};
}

}  // namespace

// A floating damage number: it pops in and rises for its half second.
void BuildNumber(SceneObject& root, Color color, float size) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({320, 90});
    auto* points = root.AddComponent<PointsUI>();
    points->rt = rt;
    auto* group = root.AddComponent<engine::CanvasGroup>();
    group->interactable = group->blocksRaycasts = false;
    points->cg = group;
    engine::Label* label = Text(root, "Text", Place::Centre({320, 90}), "0", size, color);
    label->bold = true;
    Outline(*label);
    points->text = label;
    // The icon beside the number, shown only when what is shown has one.
    engine::Image* icon =
        Panel(label->Owner(), "Icon", Place::Centre({size, size}, {-1.9f * size, 0}), kText);
    icon->raycastTarget = false;
    icon->Owner().SetActive(false);
    points->image = icon;
    auto* animator = root.AddComponent<UIAnimator>();
    auto* pop = root.AddComponent<UIZoomAnimation>();
    pop->info.rt = rt;
    pop->info.min = {0.4f, 0.4f, 1.0f};
    pop->info.duration = 0.12f;
    animator->animations.emplace_back(pop);
    auto* rise = root.AddComponent<UIPositionAnimation>();
    rise->info.rectTransform = label->Owner().GetComponent<engine::RectTransform>();
    rise->info.finalPosition = {0, 80};
    rise->info.duration = 0.5f;
    animator->animations.emplace_back(rise);
    points->anim = animator;
}

namespace {

// A touch marker: a ring that pops where the finger went down.
void BuildTouchMarker(SceneObject& root, Color color, const char* sign) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({90, 90});
    Panel(root, "Ring", Place::Fill(), color.WithAlpha(0.35f));
    Panel(root, "Dot", Place::Fill(30), color.WithAlpha(0.9f));
    if (*sign) Text(root, "Sign", Place::Fill(), sign, 40, kText)->bold = true;
    auto* marker = root.AddComponent<FeedbackUI>();
    marker->connector = root.AddComponent<UIScreenConnector>();
    auto* animator = root.AddComponent<UIAnimator>();
    auto* zoom = root.AddComponent<UIZoomAnimation>();
    zoom->info.rt = rt;
    zoom->info.min = {0.3f, 0.3f, 1.0f};
    zoom->info.duration = 0.15f;
    animator->animations.emplace_back(zoom);
    marker->anim = animator;
}

void BuildBulletIcon(SceneObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({18, 44});
    auto* image = root.AddComponent<engine::Image>();
    image->color = kAmmo;
    image->raycastTarget = false;
    auto* icon = root.AddComponent<SingleBulletIndicatorUI>();
    icon->anim = Flash(root, 1.0f, 0.12f);
}

template <class Manager>
Manager& HudRoot(SceneObject& root) {
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1920, 1080};
    canvas->sortingOrder = 10;
    root.AddComponent<engine::RectTransform>();
    return *root.AddComponent<Manager>();
}

// What every match's HUD has: the hit flash, and in the group shown with the fight the two health bars
// and the ammunition. Returns that group.
SceneObject& BuildBasicHud(SceneObject& root, HUDManagerBasic& manager) {
    engine::Image* flash = Panel(root, "Hit Flash", Place::Fill(), kEnemy);
    flash->raycastTarget = false;
    auto* overlay = flash->Owner().AddComponent<HitOverlay>();
    overlay->anim = Flash(flash->Owner(), 0.28f, 0.08f);
    manager.playerHitOverlay = overlay;

    SceneObject& hud = Element(root, "HUD", Place::Fill())->Owner();
    manager.anim = AddShowHide(hud, false);
    manager.m_playerTarget = HealthBar(hud, "Player Health", kPlayer);
    manager.m_enemyTarget = HealthBar(hud, "Enemy Health", kEnemy);
    BuildAmmunition(hud, manager);
    return hud;
}

// Over the basic HUD: the reload ring, the damage numbers, touch markers and screen effect, the revive
// dialog.
void BuildHudTop(SceneObject& root, HUDManagerBasic& manager) {
    BuildReloadRing(root, manager);
    BuildFeedback(root);
    BuildReviveScreen(root);
}

engine::Label* TopTitle(SceneObject& hud, const char* name, float y, float size, Color color) {
    engine::Label* label = Text(hud, name, {{0.5f, 1}, {0.5f, 1}, {0, y}, {640, size + 16}}, "", size, color);
    label->bold = true;
    Outline(*label);
    return label;
}

void BuildMultipleEnemiesHud(SceneObject& root);
void BuildMinionsOnTimeHud(SceneObject& root);

}  // namespace

// The top strip keeps to the middle, between the two stacks, so that a health bar over a character on
// a top platform never lies under it: the coins left of the enemy's name, the pause button (in the pause
// menu) right of it.
void BuildMatchHud(SceneObject& root) {
    auto& manager = HudRoot<HUDManagerSurvival>(root);
    SceneObject& hud = BuildBasicHud(root, manager);
    engine::Label* name = TopTitle(hud, "Enemy Name", -60, 54, kText);
    Localize(*name, "enemy.unknown");
    manager.nameLoc = name;
    engine::Label* coins = Text(hud, "Coins", {{0.5f, 1}, {0.5f, 1}, {-410, -60}, {160, 60}}, "$0", 44, kAmmo,
                                engine::Label::Alignment::MiddleRight);
    coins->bold = true;
    Outline(*coins);
    manager.currentCoins = coins;
    manager.currentCoinsRT = coins->Owner().GetComponent<engine::RectTransform>();
    BuildAbilityBar(hud, manager);
    BuildBountyBanner(root, manager);
    BuildHudTop(root, manager);
    // The coins of a survival hit fly over everything else of the HUD.
    auto* coinFlights =
        Element(root, "Coin Flights", Place::Fill())->Owner().AddComponent<InGameCoinsManagerUI>();
    coinFlights->coinTemplate = "HUD Coin Flight";
    manager.inGameCoins = coinFlights;
}

namespace {

// A fight against several enemies: a health bar over each of three enemies.
void BuildMultipleEnemiesHud(SceneObject& root) {
    auto& manager = HudRoot<HUDManagerMultipleEnemies>(root);
    SceneObject& hud = BuildBasicHud(root, manager);
    for (int i = 0; i < 3; ++i)
        manager.m_enemyTargets.emplace_back(HealthBar(hud, fmt::format("Enemy Health {}", i), kEnemy));
    BuildWeaponBar(hud);
    BuildCountdown(root, manager);
    BuildHudTop(root, manager);
}

// A fight against the clock: the seconds left at the top, the minions defeated of those to defeat below.
void BuildMinionsOnTimeHud(SceneObject& root) {
    auto& manager = HudRoot<HUDManagerXMinionsOnTime>(root);
    SceneObject& hud = BuildBasicHud(root, manager);
    manager.timerTxt = TopTitle(hud, "Timer", -50, 72, kText);
    engine::RectTransform* count = Element(hud, "Defeated", {{0.5f, 1}, {0.5f, 1}, {0, -150}, {600, 60}});
    LocalText(count->Owner(), "Label", {{0, 0}, {0.5f, 1}, {-10, 0}, {0, 0}, {1, 0.5f}},
              "hud.minions.defeated", "Defeated", 34, kMuted, engine::Label::Alignment::MiddleRight);
    engine::Label* current = Text(count->Owner(), "Count", {{0.5f, 0}, {1, 1}, {10, 0}, {0, 0}, {0, 0.5f}},
                                  "0/0", 44, kAmmo, engine::Label::Alignment::MiddleLeft);
    current->bold = true;
    Outline(*current);
    manager.currentTxt = current;
    BuildWeaponBar(hud);
    BuildCountdown(root, manager);
    BuildHudTop(root, manager);
}

}  // namespace

void RegisterHudTemplates() {
    engine::Templates::Register("HUD Damage Number", [](SceneObject& root) { BuildNumber(root, kText, 48); });
    engine::Templates::Register("HUD Headshot Number",
                                [](SceneObject& root) { BuildNumber(root, kHeadshot, 64); });
    engine::Templates::Register("HUD Touch Up",
                                [](SceneObject& root) { BuildTouchMarker(root, kPlayer, "^"); });
    engine::Templates::Register("HUD Touch Down",
                                [](SceneObject& root) { BuildTouchMarker(root, kPlayer, "v"); });
    engine::Templates::Register("HUD Touch Shoot",
                                [](SceneObject& root) { BuildTouchMarker(root, kAmmo, ""); });
    engine::Templates::Register("HUD Bullet Icon", BuildBulletIcon);
    engine::Templates::Register("HUD Coin Flight", BuildCoinFlight);
    engine::Templates::Register(kMultipleEnemiesHudTemplate, BuildMultipleEnemiesHud);
    engine::Templates::Register(kMinionsOnTimeHudTemplate, BuildMinionsOnTimeHud);
}

}  // namespace content
