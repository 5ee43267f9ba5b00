// ParticleEmitter: small cosmetic particles (sparks, dust). Particles start at the emitter's position, fly
// out within a cone, fall with gravity, change size and colour over their life and then vanish. Random draws
// come from the engine's global generator.
//   {"type": "ParticleEmitter", "sprite": "sprites/fx/Spark", "burst": 12, "lifetime": [0.3, 0.6],
//    "speed": [1, 3], "spread": 360, "startColor": "#ffd040", "endColor": "#ff400000"}
#pragma once

#include <array>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/graphics/Sprite.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

class ParticleEmitter : public WorldRenderer {
public:
    AssetRef<Sprite> sprite;
    int burst = 0;       // particles emitted at once when it plays
    float rate = 0;      // particles per second while it plays
    float duration = 1;  // seconds of emission at `rate`; <= 0 emits until stopped
    bool playOnStart = true;
    std::array<float, 2> lifetime{0.5f, 1};  // seconds, min and max
    std::array<float, 2> speed{1, 2};        // world units per second, min and max
    float direction = 90;                    // degrees, counter-clockwise from +x
    float spread = 360;                      // degrees of the cone around `direction`
    Vec2 gravity{0, 0};                      // world units per second squared
    float startSize = 1, endSize = 1;        // multiples of the sprite's size
    Color startColor, endColor;
    Color color;  // tints everything (e.g. a room's colour)

    void Read(FieldReader& r) override;
    void CollectQuads(std::vector<WorldQuad>& out) const override;

    void Play();
    void Stop();  // no more emission; living particles finish
    void Emit(int count);
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    // Whether it emits no more and every particle is gone.
    bool isFinished() const { return !playing_ && particles_.empty(); }
    size_t particleCount() const { return particles_.size(); }

protected:
    void Start() override;
    void Update() override;

private:
    struct Particle {
        Vec3 position;
        Vec2 velocity;
        float age = 0, life = 1;
    };
    std::vector<Particle> particles_;
    bool playing_ = false;
    float playedFor_ = 0;
    float emitDebt_ = 0;
};

}  // namespace engine
