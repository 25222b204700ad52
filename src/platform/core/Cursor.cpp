/*
 * Stores the pointer image's name and hot spot, ignoring the mode.
 */
#include "platform/core/Cursor.h"

namespace engine {

void Cursor::Set(std::string texture, glm::vec2 hotSpot, Mode) {
    texture_ = std::move(texture);
    hotSpot_ = hotSpot;
}

}  // namespace engine
