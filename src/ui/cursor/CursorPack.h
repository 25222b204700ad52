#pragma once
#include <string>

#include <glm/glm.hpp>

namespace Utilities::Cursor {

enum class CursorStatus { Default = 0, OpenHand = 1, ClosedHand = 2, HandPointer = 3, Blocked = 4 };

struct CursorInfo {
    std::string texture;  // the image's name
    glm::vec2 hotSpot{0.0f};
};

// The pointer images of the desktop, one per status.
struct CursorPack {
    CursorInfo defaultPointer, openHand, closedHand, handPointer, blocked;
};

}  // namespace Utilities::Cursor
