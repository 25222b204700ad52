#pragma once
#include <functional>
#include <string>

class MenuBase;
namespace engine {
class SceneObject;
}

namespace devtools {

// The toolkit page of the UI demo: a sign-up form (a name of 2 to 20 characters, an e-mail address whose
// check answers half a second later), buttons that queue toasts, a tooltip, a palette switch and two rows
// of gem slots to drag between. The toasts, the tooltip and the drag ghost sit on the canvas `root`.
// `say` reports what happened to the demo's status line.
MenuBase* BuildToolkitMenu(engine::SceneObject& root, std::function<void(const std::string&)> say);

}  // namespace devtools
