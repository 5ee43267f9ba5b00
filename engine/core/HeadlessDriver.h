// Steps a world's frames on a manual clock, with no display and no audio device: tests and tools.
#pragma once

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

class HeadlessDriver {
public:
    explicit HeadlessDriver(World& world, float frameDelta = 1.0f / 60.0f) : world_(world), frameDelta_(frameDelta) {}

    void Step() { world_.Step(frameDelta_); }
    void Step(float delta) { world_.Step(delta); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Step();
    }
    // Runs frames until at least `seconds` of real time have passed.
    void RunFor(double seconds) {
        const double end = world_.time().unscaledTime + seconds - 1e-9;
        while (world_.time().unscaledTime < end) Step();
    }
    // Runs `seconds` of real time as a window with no input does: a frame comes at the frame rate while
    // the world wants one, else after waiting until its next timed change (at most the longest frame the
    // clock counts in full). Returns how many frames ran.
    long RunAsWindow(double seconds) {
        const double end = world_.time().unscaledTime + seconds - 1e-9;
        long frames = 0;
        while (world_.time().unscaledTime < end) {
            const double wait = std::min<double>(world_.SecondsUntilNextFrame(), world_.time().maximumDeltaTime);
            const double left = end - world_.time().unscaledTime;
            Step(static_cast<float>(std::min(std::max<double>(wait, frameDelta_), std::max(left, 1e-6))));
            ++frames;
        }
        return frames;
    }
    // Runs frames until the condition holds or maxFrames have run; returns whether it holds.
    template <class Pred>
    bool RunUntil(Pred pred, int maxFrames = 100000) {
        for (int i = 0; i < maxFrames && !pred(); ++i) Step();
        return pred();
    }
    void SetFrameDelta(float delta) { frameDelta_ = delta; }
    World& world() { return world_; }

private:
    World& world_;
    float frameDelta_;
};

}  // namespace engine
