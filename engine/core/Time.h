// Frame time: scaled and unscaled deltas, the time scale and the fixed step.
#pragma once

namespace engine {

struct Time {
    float deltaTime = 0;          // scaled seconds of this frame (clamped to maximumDeltaTime first)
    float unscaledDeltaTime = 0;  // real seconds of this frame
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // caps the catch-up of fixed steps after a long frame
    double time = 0;                       // scaled seconds since start
    double unscaledTime = 0;               // real seconds since start
    double fixedTime = 0;                  // scaled time of the last fixed step
    long frameCount = 0;
    int targetFrameRate = -1;  // frames a second the driver aims at; -1: the driver's own setting
    bool inFixedStep = false;
};

}  // namespace engine
