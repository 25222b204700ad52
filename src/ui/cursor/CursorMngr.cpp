/*
 * Turns a cursor status into an image and hot spot from the pack and hands them to the platform,
 * keeping the last choice for readers. Creation claims the single-instance slot; the default
 * pointer is set on the first tick.
 */
#include "ui/cursor/CursorMngr.h"

#include "app/SingleInstance.h"

namespace Utilities::Cursor {

void CursorMngr::OnCreated() {
    ClaimSingleInstance(instance_, *this, DuplicateRemoves::Object);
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
    // Without a pack the result is an empty CursorInfo, which SetCursor still passes on to the
    // platform.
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
