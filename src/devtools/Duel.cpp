#include "devtools/Duel.h"

#include "devtools/DuelHud.h"
#include "devtools/DuelReferee.h"
#include "platform/core/Backend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSystem.h"

namespace devtools {

namespace {
constexpr double kFrameTime = 1.0 / 60.0;
constexpr int kFramesShownAfterTheEnd = 150;
}  // namespace

DuelReferee& Duel::Build(const DuelConfig& config) {
    engine::Engine::Reset();
    engine::Random::Seed(config.seed);
    engine::Templates::Instantiate("Arena");
    return *engine::SceneObject::Create("Duel")->AddComponent<DuelReferee>(config);
}

DuelResult Duel::Run(const DuelConfig& config) {
    engine::Ref<DuelReferee> referee = &Build(config);
    while (referee && !referee->IsOver())
        engine::Engine::Frame(kFrameTime);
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
