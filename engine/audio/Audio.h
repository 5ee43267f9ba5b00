// Audio: the world's audio service. It owns the backend, moves it on once per frame, and sets the output
// configuration. Sources (AudioSource) play through it; a world without it is silent.
#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/World.h"

namespace engine {

class Audio : public EngineSystem {
public:
    static constexpr int kGameSampleRate = 48000;

    explicit Audio(std::shared_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}
    AudioBackend& backend() const { return *backend_; }

    int sampleRate() const { return backend_->sampleRate(); }
    void SetSampleRate(int hertz) { backend_->SetSampleRate(hertz); }
    void PlayOneShot(const AudioClip& clip, float volume = 1) { backend_->PlayOneShot(clip, volume, 1); }

    void EndFrame(World& world) override { backend_->Update(world.time().unscaledDeltaTime); }

private:
    std::shared_ptr<AudioBackend> backend_;
};

}  // namespace engine
