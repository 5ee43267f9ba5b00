// Cosmetic particles: emission, motion and drawing.
#include "engine/render/ParticleEmitter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

// Spawns particles, moves them in Update and turns the living ones into quads. Play resets the
// emission state and fires the burst; from then on Update emits at the steady rate until the
// duration runs out or Stop is called. Particles keep world positions, so those already in flight
// do not follow a moving emitter.
void ParticleEmitter::Read(FieldReader& r) {
    r.Field("sprite", sprite);
    r.Field("burst", burst);
    r.Field("rate", rate);
    r.Field("duration", duration);
    r.Field("playOnStart", playOnStart);
    r.Field("lifetime", lifetime);
    r.Field("speed", speed);
    r.Field("direction", direction);
    r.Field("spread", spread);
    r.Field("gravity", gravity);
    r.Field("startSize", startSize);
    r.Field("endSize", endSize);
    r.Field("startColor", startColor);
    r.Field("endColor", endColor);
    r.Field("color", color);
    ReadSorting(r);
}

void ParticleEmitter::Start() {
    if (playOnStart) Play();
}

void ParticleEmitter::Play() {
    playing_ = true;
    playedFor_ = 0;
    emitDebt_ = 0;
    Emit(burst);
}

void ParticleEmitter::Stop() {
    playing_ = false;
}

// A count of zero or less emits nothing. New particles start at age 0 on the emitter's position.
void ParticleEmitter::Emit(int count) {
    Random& random = Random::Global();
    const Vec3 origin = transform().position();
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin;
        // The floor of 0.01 seconds keeps life above zero, since CollectQuads divides by it.
        p.life = std::max(0.01f, random.Range(lifetime[0], lifetime[1]));
        const float angle = (direction + random.Range(-spread / 2, spread / 2)) * 3.14159265f / 180.0f;
        const float v = random.Range(speed[0], speed[1]);
        p.velocity = {std::cos(angle) * v, std::sin(angle) * v};
        particles_.push_back(p);
    }
}

void ParticleEmitter::Update() {
    const float dt = time().deltaTime;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += Vec3(p.velocity * dt);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    // Asked before the emission below may end, so the step that stops playing still requests a
    // frame.
    if (!isFinished()) world().RequestFrame();
    if (!playing_) return;
    playedFor_ += dt;
    if (rate > 0) {
        // The fraction is carried over, so the rate holds at any frame time: 10 per second at 0.25
        // s gives 2.5, emits 2 and keeps 0.5; the next step reaches 3.
        emitDebt_ += rate * dt;
        const int whole = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(whole);
        Emit(whole);
    }
    // Checked after emitting, so the final step still gives its particles.
    if (duration > 0 && playedFor_ >= duration) playing_ = false;
}

void ParticleEmitter::CollectQuads(std::vector<WorldQuad>& out) const {
    if (!sprite) return;
    const Vec3 scale = transform().lossyScale();
    for (const Particle& p : particles_) {
        // 0 at birth and 1 at the end of life; it drives both size and colour.
        const float t = Clamp(p.age / p.life, 0, 1);
        const float k = Lerp(startSize, endSize, t);
        const Color c{Lerp(startColor.r, endColor.r, t), Lerp(startColor.g, endColor.g, t),
                      Lerp(startColor.b, endColor.b, t), Lerp(startColor.a, endColor.a, t)};
        const Vec2 size = sprite->worldSize() * k;
        out.push_back(MakeQuad(sprite.Get(), p.position, {size.x * scale.x, size.y * scale.y}, 0, c * color));
    }
}

ENGINE_COMPONENT(ParticleEmitter);

}  // namespace engine
