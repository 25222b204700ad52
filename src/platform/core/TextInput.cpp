/*
 * Forwards text entry and clipboard calls to callbacks, any of which may be unset, and keeps the
 * active flag and a fallback clipboard in one shared state.
 */
#include "platform/core/TextInput.h"

namespace engine {

namespace {
struct State {
    TextInput::Handler handler;
    bool active = false;
    std::string clipboard;
};
State& Get() {
    static State state;
    return state;
}
}  // namespace

void TextInput::SetHandler(Handler handler) {
    Get().handler = std::move(handler);
}

void TextInput::Start(Rect caret) {
    State& s = Get();
    s.active = true;
    // Called on every Start, even when already active, so a new caret rectangle reaches the
    // handler.
    if (s.handler.start) s.handler.start(caret);
}

void TextInput::Stop() {
    State& s = Get();
    if (!s.active) return;
    // Cleared before the callback, so a Stop made from inside it returns at once.
    s.active = false;
    if (s.handler.stop) s.handler.stop();
}

bool TextInput::Active() {
    return Get().active;
}

std::string TextInput::Clipboard() {
    const State& s = Get();
    return s.handler.getClipboard ? s.handler.getClipboard() : s.clipboard;
}

void TextInput::SetClipboard(const std::string& text) {
    State& s = Get();
    if (s.handler.setClipboard) {
        s.handler.setClipboard(text);
    } else {
        s.clipboard = text;
    }
}

// The handler stays installed and its stop callback is not called.
void TextInput::Reset() {
    State& s = Get();
    s.active = false;
    s.clipboard.clear();
}

}  // namespace engine
