// One rendered frame of the bounty duel on SDL's software renderer (no graphics processor, as the
// slowest phones draw): the arena, both characters, 16 bullets in flight, the HUD with damage numbers,
// and the screen effect bending the picture. The frame is frozen (no game frames run in between), so
// every iteration draws the same picture.
//
// With TUSKVALE_RENDER_FRAME_PNG=DIR it first saves the frame at 1280x720 and 2400x1080, and the revive
// dialog over it, as PNGs in DIR.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "GameMain.h"
#include "app/scenes/GameValues.h"
#include "combat/PlayerController.h"
#include "combat/bullets/BulletSuperBase.h"
#include "combat/weapons/WeaponBase.h"
#include "match/feedback/PointsMngrUI.h"
#include "match/levels/LevelManagerInfo.h"
#include "match/managers/GameManagerBounty.h"
#include "match/revive/ReviveScreen.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/sdl/SdlBackend.h"
#include "progression/bounty/BountyManager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

int BulletsInFlight() {
    int n = 0;
    for (BulletSuperBase* b : engine::Engine::FindObjectsOfType<BulletSuperBase>())
        if (b->IsActiveAndEnabled()) ++n;
    return n;
}

// The window on SDL's offscreen driver with its true software renderer, unless the caller chose.
std::unique_ptr<engine::SdlBackend> Window(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::SdlBackend::Options options;
    options.width = width;
    options.height = height;
    return std::make_unique<engine::SdlBackend>(options);
}

// The duel, frozen with 16 bullets in flight, five damage numbers showing and the effect on.
// effect: 0 none, 1 the lens bend of a shot, 2 the bend and a headshot's flash.
void Stage(int effect) {
    static bool registered = false;
    if (!registered) {
        engine::Log::SetEcho(false);
        game::RegisterContent();
        registered = true;
    }
    engine::Engine::Reset();
    if (!GameValues::Instance()) GameValues::Initialize();
    BountyManager::Instance().SelectBounty(0, {});  // no offer screen
    LevelManagerInfo::Require().LoadLevel(engine::AssetDatabase::Load<LevelInfo>("Data/Levels/Bounty"));
    for (int i = 0; i < 600 && !(GameManagerBounty::Instance() && GameManagerBounty::Instance()->IsPlaying);
         ++i)
        engine::Engine::Frame(kFrame);
    GameManagerBounty* match = GameManagerBounty::Instance();
    if (!match || !match->Player || !match->CurrentEnemy) throw std::runtime_error("the duel did not start");
    PlayerController* sides[2] = {match->Player.Get(), match->CurrentEnemy.Get()};
    for (PlayerController* side : sides)
        side->Invincible = true;
    // Both sides fire, a bullet at a time, until 16 are on their way.
    for (int frame = 0; frame < 600 && BulletsInFlight() < 16; ++frame) {
        PlayerController* side = sides[frame % 2];
        if (WeaponBase* weapon = side->Weapon()) {
            weapon->currentBullets = weapon->InfoBase->capacity;
            weapon->lastShootTime = -1e9f;
            const float up = 0.05f * static_cast<float>(frame % 7) - 0.15f;
            weapon->Shoot(glm::normalize(glm::vec2(frame % 2 == 0 ? 1.0f : -1.0f, up)));
        }
        engine::Engine::Frame(kFrame);
    }
    if (PointsMngrUI* points = PointsMngrUI::Instance()) {
        const glm::vec3 at = sides[1]->Owner().Position();
        points->Default(at + glm::vec3(-0.5f, 1.0f, 0), 120);
        points->Default(at + glm::vec3(0.4f, 0.6f, 0), 95);
        points->Default(at + glm::vec3(0.0f, 1.6f, 0), 130);
        points->Headshot(at + glm::vec3(0.2f, 2.0f, 0), 250);
        points->Headshot(sides[0]->Owner().Position() + glm::vec3(0, 1.8f, 0), 240);
    }
    engine::Engine::Frame(kFrame);
    engine::Engine::Frame(kFrame);  // the numbers pop in
    if (auto* volume = engine::Engine::FindObjectOfType<engine::PostProcessVolume>()) {
        volume->lensDistortion.intensity = effect >= 1 ? 0.12f : 0.0f;
        volume->colorAdjustments.saturation = effect >= 2 ? 0.6f : 0.0f;
    }
    engine::Time::SetTimeScale(0.0f);
}

void SavePictures(const std::string& folder) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{2400, 1080}}) {
        auto window = Window(w, h);
        Stage(2);
        window->Render();
        window->SaveScreenshot(fmt::format("{}/duel_{}x{}.png", folder, w, h));
        Stage(0);
        if (auto* revive = engine::Engine::FindObjectOfType<ReviveScreen>()) {
            engine::Time::SetTimeScale(1.0f);
            revive->Show([](bool) {});
            for (int i = 0; i < 30; ++i)
                engine::Engine::Frame(kFrame);
        }
        window->Render();
        window->SaveScreenshot(fmt::format("{}/revive_{}x{}.png", folder, w, h));
        engine::Engine::Reset();
    }
}

void BM_RenderDuelFrame(benchmark::State& state) {
    static const bool pictures = [] {
        if (const char* folder = std::getenv("TUSKVALE_RENDER_FRAME_PNG")) SavePictures(folder);
        return true;
    }();
    (void)pictures;
    const int effect = static_cast<int>(state.range(0));
    auto window = Window(1280, 720);
    Stage(effect);
    window->Render();  // the kept backdrop is drawn once, before the timing
    for (auto _ : state) {
        window->Render();
        window->Present();
    }
    state.counters["bullets"] = BulletsInFlight();
    const char* labels[] = {"no screen effect", "a shot's lens bend", "the bend and a headshot's flash"};
    state.SetLabel(fmt::format("1280x720, HUD, 16 bullets, damage numbers, {}", labels[effect]));
    engine::Engine::Reset();
}
BENCHMARK(BM_RenderDuelFrame)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
