// Where the time to the first drawn frame goes: the game marks each step of its start (content, window,
// world, boot scene, first frame) and logs them in one line, so that a slow start shows which step grew.
#pragma once

#include <chrono>
#include <string>

namespace app {

class StartupClock {
public:
    // Ends the step that ran since the last mark (or since the clock was made).
    void Mark(const char* step);
    // "content 40 ms, window 85 ms, ...; 240 ms in all".
    std::string Summary() const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now(), last_ = start_;
    std::string steps_;
};

}  // namespace app
