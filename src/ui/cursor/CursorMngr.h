#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Cursor.h"
#include "ui/cursor/CursorPack.h"

namespace Utilities::Cursor {

// Sets the desktop pointer's image by status. The first manager of a scene is the instance; a later one
// removes its object.
class CursorMngr : public engine::Component {
public:
    std::shared_ptr<CursorPack> cursorPack;

    static CursorMngr* Instance() { return instance_.Get(); }
    const CursorInfo& Cursor() const { return cursor_; }
    engine::Cursor::Mode Mode() const { return engine::Cursor::Mode::Auto; }
    CursorStatus Status() const { return status_; }

    void SetCursor(CursorStatus status);
    CursorInfo GetCursor(CursorStatus status) const;

    void OnCreated() override;
    void OnFirstTick() override;

private:
    static inline engine::Ref<CursorMngr> instance_;
    CursorInfo cursor_;
    CursorStatus status_ = CursorStatus::Default;
};

}  // namespace Utilities::Cursor
