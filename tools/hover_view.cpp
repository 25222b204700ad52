// Opens the 3D picking demo in a window: a developer's look at the hover input over 3D colliders.
//
//   hover_view [game options] [--path "X,Y[+|-] ..."]
//
// Each step of --path moves the pointer to screen pixel X,Y (origin bottom-left), one step every 20
// frames from frame 20; a "+" after it presses the left button there, a "-" releases it, a "!" presses
// the right one. So
//   SDL_VIDEODRIVER=offscreen build/hover_view --path "316,212 316,212+ 480,430"
//       --screenshot /tmp/hover.png --screenshot-frame 80   (one line)
// shows the red crate lifted over the blue one; "480,430-" as a fourth step sets it down on it.
#include <cstdio>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

#include "GameMain.h"
#include "devtools/HoverDemo.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/sdl/SdlBackend.h"

namespace {

struct Step {
    glm::vec2 at{0.0f};
    char action = 0;  // '+', '-', '!' or none
};

class PointerScript : public engine::Component {
public:
    std::vector<Step> steps;

    void Tick() override {
        const int64_t frame = engine::Time::FrameCount();
        if (frame < 20 || frame % 20 != 0) return;
        const size_t index = static_cast<size_t>(frame / 20 - 1);
        if (index >= steps.size()) return;
        const Step& s = steps[index];
        engine::InputEvent e;
        e.position = s.at;
        e.type = engine::InputEvent::Type::MouseMove;
        engine::Input::Inject(e);
        if (!s.action) return;
        e.type = s.action == '-' ? engine::InputEvent::Type::MouseUp : engine::InputEvent::Type::MouseDown;
        e.button = s.action == '!' ? engine::MouseButton::Right : engine::MouseButton::Left;
        engine::Input::Inject(e);
        if (s.action == '!') {
            e.type = engine::InputEvent::Type::MouseUp;
            engine::Input::Inject(e);
        }
    }
};

bool ParsePath(const std::string& text, std::vector<Step>& steps) {
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        Step s;
        const char last = word.back();
        if (last == '+' || last == '-' || last == '!') {
            s.action = last;
            word.pop_back();
        }
        if (std::sscanf(word.c_str(), "%f,%f", &s.at.x, &s.at.y) != 2) return false;
        steps.push_back(s);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<const char*> rest{argv[0]};
    std::vector<Step> steps;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--path" && i + 1 < argc) {
            if (!ParsePath(argv[++i], steps)) {
                std::fprintf(stderr, "hover_view: --path wants steps like \"640,360+\"\n");
                return 2;
            }
        } else {
            rest.push_back(argv[i]);
        }
    }
    std::string error;
    auto options = game::ParseOptions(static_cast<int>(rest.size()), rest.data(), error);
    if (!options) {
        std::fprintf(stderr,
                     "hover_view: %s\n%s  --path \"X,Y[+|-|!] ...\"  pointer steps, one every 20 frames\n",
                     error.c_str(), game::Usage().c_str());
        return 2;
    }
    try {
        engine::SdlBackend backend({options->width, options->height, "Tuskvale 3D picking"});
        game::RegisterContent();
        devtools::RegisterHoverDemo();
        engine::SceneManager::LoadSceneAsync(devtools::kHoverDemoScene);
        auto* host = engine::SceneObject::Create("Pointer Script");
        engine::Engine::KeepAcrossScenes(*host);
        host->AddComponent<PointerScript>()->steps = steps;
        engine::Engine::Run(backend, game::FrameLoopOptions(*options));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hover_view: %s\n", e.what());
        return 1;
    }
    return 0;
}
