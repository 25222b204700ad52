// One frame of the main menu with the settings window open over it (every kind of widget on screen):
// the layout pass, the pointer's hit test, the tweens and the shape renderer drawing into a surface in
// memory. Menus aim at 40 frames per second; a frame should stay well under 2 ms.
#include <benchmark/benchmark.h>

#include "GameMain.h"
#include "app/scenes/GameValues.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/Templates.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlOffscreen.h"
#include "ui/MenuBase.h"

namespace {

// Pixels (argument 2: 1) or only the drawing calls (0, the null renderer): the split between the menu's
// own work and filling a surface without a graphics processor.
void BM_MainMenuFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const bool pixels = state.range(2) != 0;
    engine::Engine::Reset();
    game::RegisterContent();
    engine::Screen::SetSize(width, height);
    GameValues::Initialize();
    engine::SdlOffscreen surface(width, height);
    engine::NullRenderer calls(width, height);
    engine::IRenderer& renderer = pixels ? surface.Renderer() : static_cast<engine::IRenderer&>(calls);
    engine::SceneObject* scene = engine::Templates::Instantiate("Menu Scene");
    engine::Engine::RunFrames(5);
    if (engine::SceneObject* settings = scene->FindChild("Safe Area/Settings Window"))
        settings->GetComponent<MenuBase>()->Show();
    engine::Engine::RunFrames(30);  // the window has opened
    int frame = 0;
    for (auto _ : state) {
        // The pointer moves every frame, so the hit test and the hover states work each time.
        engine::InputEvent move;
        move.type = engine::InputEvent::Type::MouseMove;
        move.position = {static_cast<float>((frame * 37) % width), static_cast<float>((frame * 23) % height)};
        engine::Input::Inject(move);
        engine::Engine::Frame();
        engine::RenderSystem::Render(renderer);
        if (pixels) surface.Present();
        ++frame;
    }
    GameValues::Clear();
    engine::Engine::Reset();
}
BENCHMARK(BM_MainMenuFrame)
    ->ArgNames({"w", "h", "pixels"})
    ->Args({1280, 720, 0})
    ->Args({2400, 1080, 0})
    ->Args({1280, 720, 1})
    ->Args({2400, 1080, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
