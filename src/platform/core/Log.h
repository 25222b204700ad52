#pragma once
#include <deque>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Debug };

// The application log. Listeners (the on-screen log, tests) see every line; the last lines are kept.
class Log {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    // Developer detail: listeners always see it; it is echoed and kept only while debug lines are on
    // (SetDebug, or the environment variable TUSKVALE_LOG_DEBUG=1).
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void SetDebug(bool on);
    static bool DebugOn();
    static void Write(LogLevel level, std::string_view text);

    static Event<LogLevel, const std::string&>& OnMessage();
    static const std::deque<Line>& Recent();
    static void ClearRecent();
    // Echo lines to standard error (on by default; tests turn it off).
    static void SetEcho(bool echo);
    static const char* LevelName(LogLevel level);
};

}  // namespace engine
