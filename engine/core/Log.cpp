// The engine log and its test capture.
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
std::vector<LogCapture*>& Captures() {
    // Created on first use, so a capture or log call during another file's static initialisation
    // finds a constructed list.
    static std::vector<LogCapture*> captures;
    return captures;
}
LogLevel g_echoLevel = LogLevel::Info;
bool g_echoEnabled = true;
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // Captures receive every level; the echo settings below apply to stderr alone.
    for (LogCapture* c : Captures()) c->lines_.push_back({level, std::string(message)});
    if (g_echoEnabled && level >= g_echoLevel) {
        // The length is passed explicitly because a string_view need not end in a null character.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    }
}

bool Log::Wants(LogLevel level) {
    return !Captures().empty() || (g_echoEnabled && level >= g_echoLevel);
}

void Log::SetEchoLevel(LogLevel minimum) { g_echoLevel = minimum; }
void Log::SetEchoEnabled(bool enabled) { g_echoEnabled = enabled; }

LogCapture::LogCapture() { Captures().push_back(this); }
// Removes by pointer, so captures may end in any order.
LogCapture::~LogCapture() { std::erase(Captures(), this); }

// Matches whole messages, not parts: "active" does not find "is not active".
bool LogCapture::Contains(std::string_view message) const { return Count(message) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view message) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.level == level && l.message == message; });
}

int LogCapture::Count(std::string_view message) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.message == message; }));
}

}  // namespace engine
