#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {

// The desktop pointer's image: a texture by name and its hot spot (the pixel that points). The game draws
// no textures of its own, so the desktop back end shows the system's pointer for every image; the choice
// is kept for the code that reads it.
class Cursor {
public:
    enum class Mode { Auto = 0, ForceSoftware = 1 };
    static void Set(std::string texture, glm::vec2 hotSpot, Mode mode = Mode::Auto);
    static const std::string& Texture() { return texture_; }
    static glm::vec2 HotSpot() { return hotSpot_; }
    // Back to the system's pointer.
    static void Reset() { Set({}, glm::vec2(0.0f)); }

private:
    static inline std::string texture_;
    static inline glm::vec2 hotSpot_{0.0f};
};

}  // namespace engine
