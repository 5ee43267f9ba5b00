// Timing the steps of the game's start.
#include "app/StartupClock.h"

namespace app {
namespace {

// Builds the start-up line as steps are marked: each mark appends the time since the one before,
// and the summary adds the total.
long Milliseconds(std::chrono::steady_clock::duration d) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

}  // namespace

void StartupClock::Mark(const char* step) {
    const Clock::time_point now = Clock::now();
    steps_ += (steps_.empty() ? "" : ", ") + std::string(step) + " " + std::to_string(Milliseconds(now - last_)) +
              " ms";
    last_ = now;
}

std::string StartupClock::Summary() const {
    // The total ends at the last mark. Milliseconds are truncated, so two steps of 1.6 ms read 1
    // and 1 but total 3.
    return steps_ + "; " + std::to_string(Milliseconds(last_ - start_)) + " ms in all";
}

}  // namespace app
