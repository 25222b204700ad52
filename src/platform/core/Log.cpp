#include "platform/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
constexpr size_t kKeptLines = 2000;
bool echo = true;
std::deque<Log::Line>& Lines() {
    static std::deque<Log::Line> lines;
    return lines;
}
}  // namespace

Event<LogLevel, const std::string&>& Log::OnMessage() {
    static Event<LogLevel, const std::string&> event;
    return event;
}

const std::deque<Log::Line>& Log::Recent() { return Lines(); }
void Log::ClearRecent() { Lines().clear(); }
void Log::SetEcho(bool on) { echo = on; }

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    std::string line(text);
    if (echo) std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
    auto& lines = Lines();
    lines.push_back({level, line});
    if (lines.size() > kKeptLines) lines.pop_front();
    OnMessage().Invoke(level, line);
}

}  // namespace engine
