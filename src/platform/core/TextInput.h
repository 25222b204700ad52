#pragma once
#include <functional>
#include <string>

#include "platform/core/Screen.h"

namespace engine {

// The platform's text entry: the on-screen keyboard or input method is open only while a text field is
// being edited (the IME places its candidate window at the caret's rectangle), and the clipboard. The
// back end installs the handler; without one (headless) nothing opens and the clipboard lives in memory.
// Typed text itself arrives through Input's queue (InputEvent::Type::Text and TextComposition).
class TextInput {
public:
    struct Handler {
        std::function<void(Rect caret)> start;  // screen pixels, origin bottom-left
        std::function<void()> stop;
        std::function<std::string()> getClipboard;
        std::function<void(const std::string&)> setClipboard;
    };
    static void SetHandler(Handler handler);

    static void Start(Rect caret);
    static void Stop();
    static bool Active();

    static std::string Clipboard();
    static void SetClipboard(const std::string& text);

    static void Reset();
};

}  // namespace engine
