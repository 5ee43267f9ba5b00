// The engine log: three levels, each line the bare message. Tests capture it with LogCapture.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string message;
};

class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);
    // Whether a line of that level goes anywhere (a capture or the echo): code in hot loops tests this before
    // composing a message.
    static bool Wants(LogLevel level);

    // Where lines go besides the captures: stderr by default. Information lines can be muted.
    static void SetEchoLevel(LogLevel minimum);
    static void SetEchoEnabled(bool enabled);
};

// Collects every line written while it lives (captures nest; the innermost and all outer ones see each line).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view message) const;
    bool Contains(LogLevel level, std::string_view message) const;
    int Count(std::string_view message) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
};

}  // namespace engine
