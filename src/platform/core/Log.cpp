/*
 * Sends log lines to standard error, to a bounded list of recent lines and to the listeners. All
 * levels pass through Write, where a debug line takes a shorter way to the listeners alone while
 * debug lines are off.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
constexpr size_t kKeptLines = 2000;
bool echo = true;
int debugLines = -1;  // -1: not decided yet (the environment says)
// Made on first use, so a line logged during static initialization finds the list ready.
std::deque<Log::Line>& Lines() {
    static std::deque<Log::Line> lines;
    return lines;
}
}  // namespace

Event<LogLevel, const std::string&>& Log::OnMessage() {
    static Event<LogLevel, const std::string&> event;
    return event;
}

const std::deque<Log::Line>& Log::Recent() {
    return Lines();
}
void Log::ClearRecent() {
    Lines().clear();
}
void Log::SetEcho(bool on) {
    echo = on;
}
void Log::SetDebug(bool on) {
    debugLines = on ? 1 : 0;
}
bool Log::DebugOn() {
    // The environment is asked once at most; an earlier SetDebug call settles the matter without
    // it.
    if (debugLines < 0) {
        const char* value = std::getenv("TUSKVALE_LOG_DEBUG");
        debugLines = value && std::strcmp(value, "1") == 0 ? 1 : 0;
    }
    return debugLines == 1;
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Debug:
            return "debug";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    if (level == LogLevel::Debug && !DebugOn()) {
        // Nobody to see it: the line is not even made (haptic pulses log one per shot).
        if (OnMessage().HasSubscribers()) OnMessage().Invoke(level, std::string(text));
        return;
    }
    std::string line(text);
    if (echo) std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
    auto& lines = Lines();
    lines.push_back({level, line});
    // One line is added per call, so dropping one is enough to stay at the limit.
    if (lines.size() > kKeptLines) lines.pop_front();
    // Listeners run after the line is stored and get the local copy, so one of them may call
    // ClearRecent without losing the text it was handed.
    OnMessage().Invoke(level, line);
}

}  // namespace engine
