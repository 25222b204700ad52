#include "devtools/Duel.h"

#include <stdexcept>

#include "devtools/DuelBosses.h"
#include "devtools/DuelHud.h"
#include "devtools/DuelReferee.h"
#include "devtools/DuelWeapons.h"
#include "devtools/HandControls.h"
#include "devtools/TouchDuelist.h"
#include "match/levels/LevelManagerInfo.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Backend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSystem.h"

namespace devtools {

namespace {
constexpr double kFrameTime = 1.0 / 60.0;
constexpr int kFramesShownAfterTheEnd = 150;
constexpr const char* kDuelLevel = "Data/Levels/Bounty";
constexpr float kStartDeadline = 10.0f;  // seconds of game time; the countdown takes 1.5
}  // namespace

DuelReferee& Duel::Build(const DuelConfig& config) {
    // A name that is no weapon stops here, with its message, rather than inside the referee's set-up.
    for (const std::string& weapon : config.weapons) {
        if (!weapon.empty()) DuelWeapons::Load(weapon);
    }
    const std::string level = config.enemy.empty() ? kDuelLevel : DuelBosses::Find(config.enemy).level;
    engine::Engine::Reset();
    engine::Random::Seed(config.seed);
    if (config.playerControls) PlayByHand(*config.playerControls);
    auto& referee = *engine::SceneObject::Create("Duel")->AddComponent<DuelReferee>(config);
    if (config.playerControls && config.touchScript)
        referee.Owner().AddComponent<TouchDuelist>(referee, *config.playerControls);
    // The duel is the bounty level (or the boss's own), made the one way every match is made.
    LevelManagerInfo::Require().LoadLevel(engine::AssetDatabase::Load<LevelInfo>(level));
    return referee;
}

DuelResult Duel::Run(const DuelConfig& config) {
    engine::Ref<DuelReferee> referee = &Build(config);
    while (referee && !referee->IsOver()) {
        engine::Engine::Frame(kFrameTime);
        // A match whose set-up failed never starts its fight: say so instead of running for ever.
        if (referee && !referee->FightStarted() && engine::Time::ScaledTime() > kStartDeadline) {
            engine::Engine::Reset();
            throw std::runtime_error("the duel did not start (its set-up failed; see the log)");
        }
    }
    DuelResult result = referee ? referee->Result() : DuelResult{};
    engine::Engine::Reset();
    return result;
}

DuelResult Duel::Watch(const DuelConfig& config, engine::Backend& window, const std::string& screenshotPath,
                       int64_t screenshotFrame) {
    engine::Ref<DuelReferee> referee = &Build(config);
    const engine::Subscription hud = engine::RenderSystem::AddPass(100, [referee](engine::IRenderer& r) {
        if (referee) DrawDuelHud(r, *referee);
    });
    DuelResult result;
    int shownAfterTheEnd = 0;
    while (referee && shownAfterTheEnd < kFramesShownAfterTheEnd) {
        if (!window.PollEvents()) {
            result.aborted = true;
            break;
        }
        // The fixed frame time keeps the watched duel the same as the headless one.
        engine::Engine::Frame(kFrameTime, window.RealtimeNow());
        if (referee->IsOver()) {
            if (shownAfterTheEnd == 0) result = referee->Result();
            ++shownAfterTheEnd;
        }
        window.Render();
        if (!screenshotPath.empty() && engine::Time::FrameCount() == screenshotFrame &&
            !window.SaveScreenshot(screenshotPath)) {
            engine::Log::Error("Screenshot could not be saved to " + screenshotPath);
        }
        window.Present();
        window.PaceFrame(60);
    }
    engine::RenderSystem::RemovePass(hud);
    engine::Engine::Reset();
    return result;
}

}  // namespace devtools
