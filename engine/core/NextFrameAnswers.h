// NextFrameAnswers: the part of a platform service (ads, game services) that answers the game on a later
// frame, as a real service does: an answer posted during a call runs on the main thread at the start of the
// next frame, never inside the call that asked for it. While answers wait, it asks for the next frame, so a
// still screen does not hold them back. A service derives from it and goes into a world by
// World::SetSystemService.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/World.h"

namespace engine {

class NextFrameAnswers : public EngineSystem {
public:
    // Delivers the answers posted before this frame began.
    void BeginFrame(World&) override { DeliverAnswers(); }
    // Answers still to deliver ask for the next frame.
    void EndFrame(World& world) override {
        if (!posted_.empty()) world.RequestFrame();
    }
    // Runs the answers posted so far; those posted while they run wait for the next delivery. Tools and
    // tests that drive a service outside a world's frame call it themselves.
    void DeliverAnswers();

protected:
    // Queues an answer for the start of the next frame.
    void Post(std::function<void()> answer) { posted_.push_back(std::move(answer)); }

private:
    std::vector<std::function<void()>> posted_;
};

}  // namespace engine
