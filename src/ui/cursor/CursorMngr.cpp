#include "ui/cursor/CursorMngr.h"

#include "platform/core/Engine.h"

namespace Utilities::Cursor {

void CursorMngr::OnCreated() {
    if (!instance_) {
        instance_ = this;
    } else if (instance_.Get() != this) {
        engine::Engine::Destroy(Owner());
    }
}

void CursorMngr::OnFirstTick() {
    SetCursor(CursorStatus::Default);
    if (cursorPack) cursor_ = cursorPack->defaultPointer;
}

void CursorMngr::SetCursor(CursorStatus status) {
    cursor_ = GetCursor(status);
    status_ = status;
    engine::Cursor::Set(cursor_.texture, cursor_.hotSpot, engine::Cursor::Mode::Auto);
}

CursorInfo CursorMngr::GetCursor(CursorStatus status) const {
    if (!cursorPack) return {};
    switch (status) {
        case CursorStatus::OpenHand:
            return cursorPack->openHand;
        case CursorStatus::ClosedHand:
            return cursorPack->closedHand;
        case CursorStatus::HandPointer:
            return cursorPack->handPointer;
        case CursorStatus::Blocked:
            return cursorPack->blocked;
        default:
            return cursorPack->defaultPointer;
    }
}

}  // namespace Utilities::Cursor
