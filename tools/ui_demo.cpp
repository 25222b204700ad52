// Opens the UI demo screen in a window: a developer's look at the UI layer, not a game screen.
//
//   ui_demo [game options] [--click NAME]...
//
// Each --click presses and releases the named object's centre, one every 40 frames from frame 30 (a name
// of @escape, @return, @tab, @space, @up, @down, @left or @right presses that key instead; =TEXT types TEXT;
// >NAME only moves the pointer there, +NAME moves there and presses, -NAME moves there and releases, so
// "+Bag 1" ">Belt 2" "-Belt 2" drags). With --screenshot the window is saved after --screenshot-frame
// frames, so
//   SDL_VIDEODRIVER=dummy build/ui_demo --click Options --screenshot /tmp/ui.png --screenshot-frame 80
// shows the options menu opened by a click.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "GameMain.h"
#include "devtools/UiDemo.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/RectTransform.h"

namespace {

class ClickScript : public engine::Component {
public:
    std::vector<std::string> clicks;

    void Tick() override {
        using engine::InputEvent;
        const int64_t frame = engine::Time::FrameCount();
        if (frame < 30 || (frame - 30) % 40 > 2) return;
        const size_t index = static_cast<size_t>((frame - 30) / 40);
        if (index >= clicks.size()) return;
        const bool down = (frame - 30) % 40 == 0;
        if ((frame - 30) % 40 == 1) return;
        std::string name = clicks[index];
        if (!name.empty() && name[0] == '=') {
            if (!down) return;
            InputEvent e;
            e.type = InputEvent::Type::Text;
            e.text = name.substr(1);
            engine::Input::Inject(e);
            return;
        }
        const char mode = !name.empty() && (name[0] == '>' || name[0] == '+' || name[0] == '-') ? name[0] : 0;
        if (mode) {
            name = name.substr(1);
            if (!down) return;
        }
        if (!name.empty() && name[0] == '@') {
            InputEvent e;
            e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            e.key = KeyNamed(name.substr(1));
            engine::Input::Inject(e);
            return;
        }
        engine::SceneObject* target = engine::Engine::Find(name);
        auto* rt = target ? target->GetComponent<engine::RectTransform>() : nullptr;
        if (!rt) {
            if (down) std::fprintf(stderr, "ui_demo: nothing named '%s' to click\n", name.c_str());
            return;
        }
        const auto c = rt->GetWorldCorners();
        const glm::vec2 at = glm::vec2(c[0] + c[2]) * 0.5f;
        InputEvent e;
        e.type = InputEvent::Type::MouseMove;
        e.position = at;
        engine::Input::Inject(e);
        e.type = InputEvent::Type::FingerMove;
        engine::Input::Inject(e);
        if (mode == '>') return;
        e.type = mode == '+' || (!mode && down) ? InputEvent::Type::FingerDown : InputEvent::Type::FingerUp;
        engine::Input::Inject(e);
    }

private:
    static engine::Key KeyNamed(const std::string& name) {
        if (name == "escape") return engine::Key::Escape;
        if (name == "return") return engine::Key::Return;
        if (name == "tab") return engine::Key::Tab;
        if (name == "space") return engine::Key::Space;
        if (name == "up") return engine::Key::UpArrow;
        if (name == "down") return engine::Key::DownArrow;
        if (name == "left") return engine::Key::LeftArrow;
        if (name == "right") return engine::Key::RightArrow;
        return engine::Key::None;
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<const char*> rest{argv[0]};
    std::vector<std::string> clicks;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--click" && i + 1 < argc) {
            clicks.push_back(argv[++i]);
        } else {
            rest.push_back(argv[i]);
        }
    }
    std::string error;
    auto options = game::ParseOptions(static_cast<int>(rest.size()), rest.data(), error);
    if (!options) {
        std::fprintf(stderr, "ui_demo: %s\n%s  --click NAME          press the named object (repeatable)\n",
                     error.c_str(), game::Usage().c_str());
        return 2;
    }
    try {
        engine::SdlBackend backend({options->width, options->height, "Tuskvale UI demo"});
        game::RegisterContent();
        devtools::RegisterUiDemo();
        engine::SceneManager::LoadSceneAsync(devtools::kUiDemoScene);
        auto* host = engine::SceneObject::Create("Click Script");
        engine::Engine::KeepAcrossScenes(*host);
        host->AddComponent<ClickScript>()->clicks = clicks;
        engine::RunOptions run;
        run.maxFrames = options->frames;
        if (!options->screenshotPath.empty()) {
            run.screenshotPath = options->screenshotPath;
            run.screenshotFrame = options->screenshotFrame;
            if (run.maxFrames < 0) run.maxFrames = options->screenshotFrame;
        }
        engine::Engine::Run(backend, run);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ui_demo: %s\n", e.what());
        return 1;
    }
    return 0;
}
