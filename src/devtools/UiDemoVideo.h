#pragma once
#include <functional>
#include <string>

class MenuBase;
namespace engine {
class SceneObject;
}

namespace devtools {

// The videos page of the UI demo: three clip cards that open a playback over the page's screen, with a
// seek slider, pause, stop, 5 s jumps and an auto-stop switch. `say` reports to the status line.
MenuBase* BuildVideoMenu(engine::SceneObject& root, std::function<void(const std::string&)> say);

}  // namespace devtools
