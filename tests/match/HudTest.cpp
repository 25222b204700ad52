#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "MatchTestSupport.h"
#include "app/CustomMath.h"
#include "combat/PlatformManager.h"
#include "combat/PlayerController.h"
#include "combat/abilities/DamageMultiplierAbility.h"
#include "combat/ai/CharacterAI.h"
#include "combat/bullets/BulletHitInfo.h"
#include "combat/bullets/BulletSuperBase.h"
#include "combat/input/GameInputManager.h"
#include "combat/weapons/WeaponBase.h"
#include "combat/weapons/WeaponInfoBase.h"
#include "match/feedback/FeedbackUI.h"
#include "match/feedback/GameDynamicPostprocessing.h"
#include "match/feedback/PointsMngrUI.h"
#include "match/feedback/PointsUI.h"
#include "match/hud/BulletsIndicatorUI.h"
#include "match/hud/CountdownUI.h"
#include "match/hud/HUDAbility.h"
#include "match/hud/HUDManagerSurvival.h"
#include "match/hud/HUDNewBounty.h"
#include "match/hud/HitOverlay.h"
#include "match/hud/InGameCoinsUI.h"
#include "match/hud/ReloadingIndicator.h"
#include "match/hud/TargetUI.h"
#include "match/loading/OnGameReadyEvents.h"
#include "match/managers/GameManagerSurvival.h"
#include "match/pause/PauseMenu.h"
#include "match/revive/ReviveScreen.h"
#include "platform/core/Engine.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Screen.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/services/Haptics.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/RectTransform.h"
#include "progression/bounty/BountyAsset.h"
#include "ui/UIAnimator.h"
#include "ui/bars/BarUI.h"
#include "ui/connectors/UIScreenConnector.h"

namespace {

using matchtest::MatchTest;

bool Shown(const engine::Ref<UIAnimator>& anim) {
    return anim && anim->Showing();
}

class HudTest : public MatchTest {
protected:
    // The fight on, with the enemy's brain off so that only the test fires.
    GameManagerBounty& Fight() {
        GameManagerBounty& match = PlayToTheFight();
        if (!match.Player || !match.CurrentEnemy) throw std::runtime_error("the fight did not start");
        if (auto* brain = match.CurrentEnemy->Owner().GetComponent<CharacterAI>()) brain->SetEnabled(false);
        hud = dynamic_cast<HUDManagerSurvival*>(HUDManager::InstanceBase());
        if (!hud) throw std::runtime_error("no bounty HUD");
        return match;
    }
    // One shot of the player's weapon straight at the enemy, without its cool-down.
    static void Shoot(WeaponBase& weapon) {
        weapon.lastShootTime = -1e9f;
        weapon.Shoot({1.0f, 0.0f});
    }
    HUDManagerSurvival* hud = nullptr;
};

// The bounty's banner shows its name while the countdown bar fills over the announced
// 1.5 s less 0.3 (a second announcement starts it over); the bar's end raises the banner's finish and the
// banner is gone when the fight starts. The HUD appears with the fight, and the two health bars and the
// hit flash follow the characters' health.
TEST_F(HudTest, CountdownHealthBarsAndHitFlash) {
    registry->LoadLevel(bounty);
    for (int i = 0; i < 300 && !(hud && Shown(hud->m_countdownUI->anim)); ++i) {
        Frames(1);
        hud = dynamic_cast<HUDManagerSurvival*>(HUDManager::InstanceBase());
    }
    ASSERT_TRUE(hud && Shown(hud->m_countdownUI->anim)) << "the countdown shows";
    EXPECT_FALSE(Shown(hud->anim)) << "the HUD waits for the fight";
    auto* banner = dynamic_cast<HUDNewBounty*>(hud->m_countdownUI.Get());
    ASSERT_NE(banner, nullptr);
    const BountyAsset& current = *GameManagerBounty::Instance()->CurrentBounty;
    EXPECT_EQ(banner->nameLoc->id, current.nameId);
    int finished = 0;
    banner->OnFinish.Subscribe(*banner, [&finished] { ++finished; });
    Frames(18);
    GameManagerBounty::Instance()->OnCountdownStart.Invoke(1.5f);  // announced again: the bar starts over
    EXPECT_FLOAT_EQ(hud->m_countdownUI->timer->value, 0.0f);
    Frames(36);  // 0.6 s of the 1.2 s the bar fills in
    EXPECT_NEAR(hud->m_countdownUI->timer->value, 0.5f, 0.03f);
    Frames(40);
    EXPECT_EQ(finished, 1) << "the bar's end comes 0.3 s before the fight";
    EXPECT_LT(hud->m_countdownUI->timer->value, 1.0f);

    GameManagerBounty& match = Fight();
    EXPECT_TRUE(Shown(hud->anim));
    EXPECT_FALSE(Shown(hud->m_countdownUI->anim)) << "the banner has gone";
    PlayerController& player = *match.Player;
    PlayerController& enemy = *match.CurrentEnemy;
    BarUI& playerBar = *hud->m_playerTarget->healthBar;
    BarUI& enemyBar = *hud->m_enemyTarget->healthBar;
    EXPECT_FLOAT_EQ(playerBar.value, 1.0f);
    EXPECT_EQ(hud->m_enemyTarget->target.Get(), &enemy);
    player.TakeDamage(player.BaseHealth / 4);
    enemy.TakeDamage(enemy.BaseHealth / 2);
    EXPECT_FLOAT_EQ(playerBar.value, 0.75f);
    EXPECT_EQ(playerBar.text->text, Utilities::Math::CustomMath::BigToString(player.Health()));
    EXPECT_FLOAT_EQ(enemyBar.value, 0.5f);
    EXPECT_TRUE(Shown(hud->playerHitOverlay->anim)) << "the player's hit flashes";
    Frames(30);
    EXPECT_FALSE(Shown(hud->playerHitOverlay->anim)) << "and the flash goes again";
}

// Pistol rounds are icons that go one by one and come back with the reload; while it reloads the
// reload bar and the ring fill over the reload time. A magazine over ten rounds is a bar.
TEST_F(HudTest, AmmunitionIconsReloadBarAndRing) {
    GameManagerBounty& match = Fight();
    WeaponBase& weapon = *match.Player->Weapon();
    BulletsIndicatorUI& ammo = *hud->m_bulletsUI;
    const int capacity = weapon.InfoBase->capacity;
    ASSERT_LE(capacity, BulletsIndicatorUI::kMostIcons);
    auto shownIcons = [&] {
        int n = 0;
        for (auto& icon : ammo.bullets)
            if (icon && Shown(icon->anim)) ++n;
        return n;
    };
    ASSERT_EQ(static_cast<int>(ammo.bullets.size()), capacity);
    EXPECT_EQ(ammo.singleBulletsContainer->Child(0)->Name(), "bullet_0");
    EXPECT_FALSE(ammo.bulletsBarContainer->ActiveSelf());
    Shoot(weapon);
    Shoot(weapon);
    Frames(1);
    EXPECT_EQ(shownIcons(), capacity - 2);
    EXPECT_EQ(ammo.bullets.front()->Owner().Name(), fmt::format("bullet_{}", capacity - 1));
    EXPECT_FALSE(Shown(ammo.bullets.front()->anim)) << "the first shot hides the icon made last";
    while (weapon.CurrentBullets() > 0)
        Shoot(weapon);
    Shoot(weapon);  // on the empty magazine: the reload starts
    ASSERT_TRUE(weapon.Reloading);
    EXPECT_TRUE(Shown(ammo.reloadingAnim));
    ReloadingIndicator& ring = *hud->reloadIndicator;
    EXPECT_TRUE(Shown(ring.anim));
    const float reload = ring.reloadTime;
    ASSERT_GT(reload, 0.1f);
    Frames(static_cast<int64_t>(reload * 30.0f) - 2);  // just under half of it
    EXPECT_NEAR(ring.progress->fillAmount, 0.5f, 0.06f);
    EXPECT_NEAR(ammo.reloadingBar->value / ammo.reloadingBar->max,
                0.5f * reload / weapon.InfoBase->reloadTime, 0.05f);
    int ringShown = 0;
    for (auto& icon : ring.bullets)
        ringShown += Shown(icon) ? 1 : 0;
    EXPECT_EQ(ringShown, static_cast<int>(ring.bullets.size()) / 2) << "one icon per step, the first at once";
    Frames(static_cast<int64_t>(reload * 30.0f) + 30);
    EXPECT_FALSE(weapon.Reloading);
    EXPECT_EQ(shownIcons(), capacity);
    EXPECT_FALSE(Shown(ammo.reloadingAnim));
    EXPECT_FALSE(Shown(ring.anim));

    auto rifleInfo = engine::AssetDatabase::Load<WeaponInfoBase>("Data/Weapons/Rifle");
    ASSERT_GT(rifleInfo->capacity, BulletsIndicatorUI::kMostIcons);
    std::shared_ptr<WeaponBase> rifle = rifleInfo->CreateWeapon(match.Player.Get());
    ammo.Setup(rifle);
    Frames(1);
    EXPECT_TRUE(ammo.bullets.empty());
    EXPECT_FALSE(ammo.singleBulletsContainer->ActiveSelf());
    EXPECT_TRUE(ammo.bulletsBarContainer->ActiveSelf());
    EXPECT_FLOAT_EQ(ammo.bulletsBar->value, static_cast<float>(rifleInfo->capacity));
    rifle->currentBullets = rifleInfo->capacity - 1;  // as the weapon leaves it before announcing the shot
    rifle->OnBulletShot.Invoke({1.0f, 0.0f});
    EXPECT_FLOAT_EQ(ammo.bulletsBar->value, static_cast<float>(rifleInfo->capacity - 1));
    weapon.OnBulletShot.Invoke({1.0f, 0.0f});
    EXPECT_FLOAT_EQ(ammo.bulletsBar->value, static_cast<float>(rifleInfo->capacity - 1))
        << "the pistol no longer drives the indicator";
}

// Where the pieces lie on the screen, at both sizes: the reload ring beside the player's character, and
// the health bar of an enemy on its top platform clear of the top strip (coins, name, pause button).
TEST_F(HudTest, TheRingStaysByThePlayerAndATopBarClearsTheTopStrip) {
    GameManagerBounty& match = Fight();
    for (int hop = 0; hop < 2; ++hop) {
        match.CurrentEnemy->Up();
        Frames(40);
    }
    ASSERT_EQ(match.CurrentEnemy->CurrentPlatform(), match.CurrentEnemy->Platforms()->Top());
    WeaponBase& weapon = *match.Player->Weapon();
    weapon.currentBullets = 0;
    weapon.Reload();
    struct Box {
        glm::vec2 lo, hi;
        bool Overlaps(const Box& o) const {
            return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y;
        }
    };
    auto box = [](const engine::SceneObject& o) {
        const auto c = o.GetComponent<engine::RectTransform>()->GetWorldCorners();
        return Box{glm::min(glm::vec2(c[0]), glm::vec2(c[2])), glm::max(glm::vec2(c[0]), glm::vec2(c[2]))};
    };
    auto* pause = engine::Engine::FindObjectOfType<PauseMenu>();
    ASSERT_TRUE(pause && pause->pauseButton);
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(2400, 1080)}) {
        SCOPED_TRACE(size.x);
        engine::Screen::SetSize(size.x, size.y);
        Frames(3);
        const Box ring = box(hud->reloadIndicator->Owner());
        const glm::vec2 player = engine::Camera::Main()->WorldToScreenPoint(match.Player->Owner().Position());
        const glm::vec2 ringSize = ring.hi - ring.lo;
        EXPECT_LT(glm::distance((ring.lo + ring.hi) * 0.5f, player), 1.5f * ringSize.x)
            << "beside the player";
        const Box bar = box(hud->m_enemyTarget->Owner());
        for (const engine::SceneObject* top :
             {&pause->pauseButton->Owner(), &hud->nameLoc->Owner(), &hud->currentCoins->Owner()})
            EXPECT_FALSE(bar.Overlaps(box(*top))) << top->Name();
    }
    engine::Screen::SetSize(1280, 720);
}

// Each hit of a player's bullet shows one number at the contact point for half a second of game time:
// white for the body, in the headshot template's colour for the head, each from its own pool.
TEST_F(HudTest, DamageNumbersForBodyAndHeadHits) {
    GameManagerBounty& match = Fight();
    WeaponBase& weapon = *match.Player->Weapon();
    std::vector<engine::Ref<BulletSuperBase>> fired;
    weapon.OnBulletShotMoreInfo.Subscribe(
        *match.Player, [&](glm::vec2, glm::vec2, BulletSuperBase& b) { fired.emplace_back(&b); });
    Shoot(weapon);
    ASSERT_EQ(fired.size(), 1u);
    PlayerController& enemy = *match.CurrentEnemy;
    const glm::vec3 at = enemy.Owner().Position();
    BulletHitInfo body;
    body.contactPoint = at;
    body.damageDone = 120;
    BulletHitInfo head = body;
    head.isHeadshot = true;
    head.damageDone = 250;
    fired[0]->OnHitTarget.Invoke(enemy, body);
    fired[0]->OnHitTarget.Invoke(enemy, head);

    PointsMngrUI& points = *PointsMngrUI::Instance();
    auto active = [] {
        std::vector<PointsUI*> shown;
        for (PointsUI* p : engine::Engine::FindObjectsOfType<PointsUI>())
            if (p->IsActiveAndEnabled() && p->cg->alpha > 0.0f) shown.push_back(p);
        return shown;
    };
    ASSERT_NE(points.GetPool(PointsMngrUI::HitType::Default),
              points.GetPool(PointsMngrUI::HitType::Headshot));
    std::vector<PointsUI*> shown = active();
    ASSERT_EQ(shown.size(), 2u);
    engine::SceneObject* templ = engine::Templates::Instantiate("HUD Headshot Number");
    const engine::Color headshotColour = templ->GetComponent<PointsUI>()->text->color;
    engine::Engine::Destroy(templ);
    for (PointsUI* p : shown) {
        SCOPED_TRACE(p->text->text);
        if (p->text->text == "120") {
            EXPECT_EQ(p->text->color, engine::Color::White());
        } else {
            EXPECT_EQ(p->text->text, "250");
            EXPECT_EQ(p->text->color, headshotColour);
            EXPECT_NE(headshotColour, engine::Color::White());
        }
    }
    Frames(29);
    EXPECT_EQ(active().size(), 2u);
    Frames(3);
    EXPECT_TRUE(active().empty()) << "gone after 0.5 s";
}

struct Pulses {
    const char* name;
    std::function<void(GameManagerBounty&)> act;
    std::vector<std::string> expected;
};

class HapticPulses : public HudTest, public testing::WithParamInterface<Pulses> {};

// One pulse per event of the player's match, none at the loss itself or at a cancel.
TEST_P(HapticPulses, ArePlayedPerEvent) {
    GameManagerBounty& match = Fight();
    Frames(30);  // landed
    engine::Haptics::ClearRecorded();
    GetParam().act(match);
    std::vector<std::string> kinds;
    for (const auto& call : engine::Haptics::Recorded())
        kinds.push_back(call.kind);
    EXPECT_EQ(kinds, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Hud, HapticPulses,
                         testing::Values(Pulses{"HopsAndAShot",
                                                [](GameManagerBounty& m) {
                                                    m.Player->Up();
                                                    engine::Engine::RunFrames(60);
                                                    m.Player->Down();
                                                    engine::Engine::RunFrames(60);
                                                    m.Player->Weapon()->lastShootTime = -1e9f;
                                                    m.Player->Weapon()->Shoot({1.0f, 0.0f});
                                                },
                                                {"selection", "selection", "light"}},
                                         Pulses{"TheRevivePromptThenTheLoss",
                                                [](GameManagerBounty& m) {
                                                    m.Player->TakeDamage(m.Player->Health() + 1000);
                                                    auto* revive =
                                                        engine::Engine::FindObjectOfType<ReviveScreen>();
                                                    for (int i = 0; i < 300 && !revive->Prompting(); ++i)
                                                        engine::Engine::RunFrames(1);
                                                    revive->Refuse();
                                                    engine::Engine::RunFrames(5);
                                                    ASSERT_TRUE(m.AlreadyCompleted());
                                                },
                                                {"failure"}},
                                         Pulses{"AWin",
                                                [](GameManagerBounty& m) {
                                                    m.CurrentEnemy->TakeDamage(m.CurrentEnemy->Health() +
                                                                               1000);
                                                },
                                                {"success"}},
                                         Pulses{"ACancel", [](GameManagerBounty& m) { m.CancelGame(); }, {}}),
                         [](const testing::TestParamInfo<Pulses>& i) { return std::string(i.param.name); });

// Every shot bends the picture by 0.07 up to 0.15; a headshot flashes the saturation by 1 within its
// range and bends once more; both ease back and snap to rest once within 0.1.
TEST_F(HudTest, TheScreenEffectKicksAndEasesBack) {
    Fight();
    auto* effect = engine::Engine::FindObjectOfType<GameDynamicPostprocessing>();
    ASSERT_TRUE(effect && effect->volume);
    engine::PostProcessVolume& volume = *effect->volume;
    effect->Shot();
    EXPECT_FLOAT_EQ(volume.lensDistortion.intensity, 0.07f);
    for (int i = 0; i < 5; ++i)
        effect->Shot();
    EXPECT_FLOAT_EQ(volume.lensDistortion.intensity, 0.15f) << "capped";
    effect->Hit(false);
    EXPECT_FLOAT_EQ(volume.colorAdjustments.saturation, 0.0f) << "a body hit flashes nothing";
    effect->Hit(true);
    effect->Hit(true);
    EXPECT_FLOAT_EQ(volume.colorAdjustments.saturation, effect->saturationRange.y) << "within its range";
    std::vector<float> lens;
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        lens.push_back(volume.lensDistortion.intensity);
    }
    EXPECT_LT(lens[0], 0.15f);
    EXPECT_GT(lens[0], 0.1f);
    EXPECT_EQ(lens.back(), 0.0f) << "snapped to rest";
    Frames(30);
    EXPECT_EQ(volume.colorAdjustments.saturation, 0.0f);
}

// Without an ability the bar keeps its template's hidden look. Given one, the bar shows once the meter
// holds something and follows it, hides when it empties; the combo reads "x2" and goes at 0; the glow
// shows while the ability runs; the match's end hides bar and glow.
TEST_F(HudTest, AbilityBarFollowsTheMeterAndTheCombo) {
    GameManagerBounty& match = Fight();
    Abilities::HUDAbility& bar = *hud->ability;
    EXPECT_FALSE(Shown(bar.barAnim));
    WeaponBase& weapon = *match.Player->Weapon();
    std::vector<engine::Ref<BulletSuperBase>> fired;
    weapon.OnBulletShotMoreInfo.Subscribe(
        *match.Player, [&](glm::vec2, glm::vec2, BulletSuperBase& b) { fired.emplace_back(&b); });
    Abilities::DamageMultiplierAbilityInfo info;
    info.totalAmount = 100.0f;
    std::shared_ptr<Abilities::AbilityBase> ability = info.CreateAbility(*match.Player);
    bar.Setup(ability);
    auto hit = [&] {
        weapon.currentBullets = weapon.InfoBase->capacity;
        Shoot(weapon);
        fired.back()->OnHitTarget.Invoke(*match.CurrentEnemy, BulletHitInfo{});
        Frames(12);
    };
    hit();
    EXPECT_TRUE(Shown(bar.barAnim));
    EXPECT_FLOAT_EQ(bar.bar->value, 10.0f);
    EXPECT_FLOAT_EQ(bar.bar->max, 100.0f);
    EXPECT_EQ(bar.comboText->text, "x1");
    hit();
    EXPECT_EQ(bar.comboText->text, "x2");
    EXPECT_TRUE(Shown(bar.comboAnim));
    EXPECT_FLOAT_EQ(bar.bar->value, 30.0f);
    ability->ComboDetector().ResetCombo();
    Frames(12);
    EXPECT_EQ(bar.comboText->text, "");
    EXPECT_FALSE(Shown(bar.comboAnim));
    ability->SetCurrentValue(0.0f);
    Frames(12);
    EXPECT_FALSE(Shown(bar.barAnim)) << "an empty meter hides the bar";
    ability->SetCurrentValue(100.0f);
    ability->StartExecution();
    Frames(12);
    EXPECT_TRUE(Shown(bar.barAnim));
    EXPECT_TRUE(Shown(bar.executionAnim));
    match.CurrentEnemy->TakeDamage(match.CurrentEnemy->Health() + 1000);
    Frames(12);
    EXPECT_FALSE(Shown(bar.barAnim));
    EXPECT_FALSE(Shown(bar.executionAnim));
}

// A survival hit's coins fly from the hit to the counter, 0.15 s after the hit, for one second, each
// gain its own flight from the pool; the counter takes the new count when a flight lands.
TEST_F(HudTest, SurvivalCoinsFlyToTheCounter) {
    engine::SceneObject* camera = engine::SceneObject::Create("Camera");
    camera->AddComponent<engine::Camera>();
    auto* survival = engine::SceneObject::Create("Survival")->AddComponent<GameManagerSurvival>();
    engine::Templates::Instantiate("Match HUD");
    Frames(1);
    hud = dynamic_cast<HUDManagerSurvival*>(HUDManager::InstanceBase());
    ASSERT_NE(hud, nullptr);
    hud->Setup();
    EXPECT_EQ(hud->currentCoins->text, "$0");
    auto flights = [] {
        std::vector<InGameCoinsUI*> active;
        for (InGameCoinsUI* c : engine::Engine::FindObjectsOfType<InGameCoinsUI>())
            if (c->animating) active.push_back(c);
        return active;
    };
    survival->OnCoinsChange.Invoke(0, 5, {0.0f, 0.0f, 0.0f});
    Frames(6);
    EXPECT_TRUE(flights().empty()) << "the coins wait 0.15 s";
    Frames(4);
    ASSERT_EQ(flights().size(), 1u);
    InGameCoinsUI& first = *flights()[0];
    EXPECT_EQ(first.text->text, "$5");
    const glm::vec2 start = first.connector->Position;
    survival->OnCoinsChange.Invoke(5, 20, {1.0f, 1.0f, 0.0f});
    Frames(40);
    EXPECT_EQ(flights().size(), 2u);
    const glm::vec2 halfway = first.connector->Position;
    EXPECT_GT(glm::length(halfway - start), 10.0f) << "on its way";
    EXPECT_EQ(hud->currentCoins->text, "$0");
    Frames(24);
    EXPECT_EQ(hud->currentCoins->text, "$5");
    ASSERT_EQ(flights().size(), 1u);
    EXPECT_TRUE(hud->currentCoinsRT->ContainsScreenPoint(first.targetPosition + glm::vec2(2.0f, 0.0f)))
        << "landed on the counter";
    EXPECT_FALSE(first.IsActiveAndEnabled()) << "back in its pool";
    Frames(20);
    EXPECT_EQ(hud->currentCoins->text, "$20");
    EXPECT_TRUE(flights().empty());
}

// The damage numbers and the pools they come from go with their match.
TEST_F(HudTest, PooledPiecesGoWithTheMatch) {
    GameManagerBounty& match = Fight();
    PointsMngrUI::Instance()->Default(match.CurrentEnemy->Owner().Position(), 10);
    PointsMngrUI::Instance()->Headshot(match.CurrentEnemy->Owner().Position(), 20);
    Frames(1);
    ASSERT_FALSE(engine::Engine::FindObjectsOfType<PointsUI>(true).empty());
    OnGameReadyEvents::Instance()->Clear();
    Frames(2);
    EXPECT_TRUE(engine::Engine::FindObjectsOfType<PointsUI>(true).empty());
    EXPECT_EQ(PointsMngrUI::Instance(), nullptr);
    for (engine::ObjectPool* pool : engine::Engine::FindObjectsOfType<engine::ObjectPool>(true))
        EXPECT_EQ(pool->Owner().Name().find("TemplatePool (HUD"), std::string::npos) << pool->Owner().Name();
}

}  // namespace

namespace {

// A touch of the match input shows its kind's marker where it went down, for half a second of game
// time; a touch reported at (-1, -1) (no position) shows at the default anchored position.
TEST_F(HudTest, TouchMarkersShowWhereTheFingerWent) {
    engine::Templates::Instantiate("Game Input");
    Fight();
    GameInputManager* input = GameInputManager::Instance();
    ASSERT_NE(input, nullptr);
    input->OnShoot.Invoke({-1.0f, -1.0f}, 0.0f);
    input->OnUp.Invoke({300.0f, 200.0f}, 0.0f);
    auto shown = [] {
        std::vector<FeedbackUI*> active;
        for (FeedbackUI* m : engine::Engine::FindObjectsOfType<FeedbackUI>())
            active.push_back(m);
        return active;
    };
    std::vector<FeedbackUI*> markers = shown();
    ASSERT_EQ(markers.size(), 2u);
    int atDefault = 0;
    for (FeedbackUI* m : markers) {
        const glm::vec2 p = m->Owner().GetComponent<engine::RectTransform>()->AnchoredPosition();
        if (p == glm::vec2(0.0f, 0.0f)) ++atDefault;
    }
    EXPECT_EQ(atDefault, 1);
    Frames(32);
    EXPECT_TRUE(shown().empty()) << "back in their pools";
}

}  // namespace
