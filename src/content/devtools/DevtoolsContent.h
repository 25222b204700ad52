#pragma once

namespace engine {
class SceneObject;
}

namespace content {

// The developer console, on the kept-across-scenes root (a Release build removes it at creation).
void BuildTerminal(engine::SceneObject& parent);

}  // namespace content
