// Plays one of the game's cut scenes in the window, with the touch input the game gives it: a click
// reads on (finishes the line being typed, or goes past the line waiting to be read), holding the
// button for a second skips the whole cut scene.
//
//   cutscene_view [game options] [--tap FRAME]... [--hold FRAME]...
//
// --tap clicks at that frame; --hold presses at that frame and releases 70 frames later (a skip).
// The cut scene is the story's opening; when it ends, the frame and "finished" are printed and the
// tool quits once the dark fade is over. With --screenshot a picture is saved at --screenshot-frame:
//   SDL_VIDEODRIVER=offscreen build/cutscene_view --size 2400x1080 --screenshot /tmp/cut.png
//   --screenshot-frame 150
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "GameMain.h"
#include "content/cinematics/CinematicsContent.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/sdl/SdlBackend.h"
#include "tutorials/cinematics/CinematicControllerBase.h"
#include "tutorials/cinematics/CinematicDarkScreenEnd.h"
#include "ui/InputHelper.h"
#include "ui/InputManager.h"

namespace {

constexpr int kHoldFrames = 70;

// Starts the cut scene on its first tick, presses where the script says, and quits after the end.
class CutSceneScript : public engine::Component {
public:
    std::vector<int64_t> taps, holds;
    engine::Ref<Cinematics::CinematicControllerBase> cut;
    int64_t finishedAt = -1;

    void OnFirstTick() override {
        InputManager::Select(InputHelper::GameFocus());
        cut->Play([this] {
            finishedAt = engine::Time::FrameCount();
            std::printf("frame %lld: finished\n", static_cast<long long>(finishedAt));
        });
    }

    void Tick() override {
        const int64_t frame = engine::Time::FrameCount();
        for (int64_t at : taps) {
            if (frame == at) Press(true);
            if (frame == at + 3) Press(false);
        }
        for (int64_t at : holds) {
            if (frame == at) Press(true);
            if (frame == at + kHoldFrames) Press(false);
        }
        if (finishedAt >= 0 && frame > finishedAt + 70) engine::Engine::RequestQuit();
    }

private:
    static void Press(bool down) {
        engine::InputEvent e;
        e.position = {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.4f};
        e.type = down ? engine::InputEvent::Type::MouseDown : engine::InputEvent::Type::MouseUp;
        engine::Input::Inject(e);
        e.type = down ? engine::InputEvent::Type::FingerDown : engine::InputEvent::Type::FingerUp;
        engine::Input::Inject(e);
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<const char*> rest{argv[0]};
    std::vector<int64_t> taps, holds;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--tap" || arg == "--hold") && i + 1 < argc) {
            (arg == "--tap" ? taps : holds).push_back(std::atoll(argv[++i]));
        } else {
            rest.push_back(argv[i]);
        }
    }
    std::string error;
    auto options = game::ParseOptions(static_cast<int>(rest.size()), rest.data(), error);
    if (!options) {
        std::fprintf(stderr,
                     "cutscene_view: %s\n%s  --tap FRAME           click at that frame (repeatable)\n"
                     "  --hold FRAME          hold the button from that frame for 70 frames\n",
                     error.c_str(), game::Usage().c_str());
        return 2;
    }
    try {
        engine::SdlBackend backend({options->width, options->height, "Tuskvale cut scene"});
        game::RegisterContent();
        engine::Templates::Instantiate(engine::Template("AudioMngr"));
        engine::SceneObject::Create("Input Manager")->AddComponent<InputManager>();
        engine::SceneObject* cut =
            engine::Templates::Instantiate(engine::Template(content::kOpeningCutSceneTemplate));
        auto* script = engine::SceneObject::Create("Cut Scene Script")->AddComponent<CutSceneScript>();
        script->taps = taps;
        script->holds = holds;
        script->cut = cut->GetComponent<Cinematics::CinematicControllerBase>();
        engine::RunOptions run;
        run.maxFrames = options->frames;
        if (!options->screenshotPath.empty()) {
            run.screenshotPath = options->screenshotPath;
            run.screenshotFrame = options->screenshotFrame;
            if (run.maxFrames < 0) run.maxFrames = options->screenshotFrame;
        }
        engine::Engine::Run(backend, run);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cutscene_view: %s\n", e.what());
        return 1;
    }
    return 0;
}
