// Animator parameters, tween curves and their application around drawing.
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {
// Turns triggers and flags into motion through the controller's tweens. Slides have a state of
// their own, one at a time, and hold where they end; the other kinds sit in a list of running
// effects, whose offsets add up and whose scales multiply. In a drawn frame the system advances an
// animator, then applies it, and EndFrame restores the transform, so tweened values last only for
// the drawing.
constexpr float kPi = 3.14159265358979f;

// Ease-out with a small overshoot, for things that pop into view.
float EaseOutBack(float t) {
    const float c = 1.70158f, u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}
float EaseInOut(float t) {
    return t * t * (3 - 2 * t);
}
}  // namespace

void Animator::Read(FieldReader& r) {
    r.Field("controller", controller);
    r.Field("unscaledTime", unscaledTime);
}

void Animator::Play(const Tween& tween, bool fromFlag) {
    if (tween.kind == TweenKind::Slide) {
        slideFrom_ = SlidePosition();  // a slide goes on from wherever the last one got to
        slideTo_ = tween.offset;
        slideTime_ = 0;
        slideDuration_ = tween.duration;
        return;
    }
    // Playing a tween that still runs starts it afresh instead of stacking it. The list holds bare
    // pointers, so the controller's tweens must stay in place while they play.
    std::erase_if(effects_, [&](const Playing& p) { return p.tween == &tween; });
    effects_.push_back({&tween, 0, fromFlag});
}

void Animator::SetTrigger(const std::string& name) {
    ++triggers_[name];
    if (const Tween* t = controller ? controller->Trigger(name) : nullptr) Play(*t, false);
}

void Animator::SetBool(const std::string& name, bool value) {
    auto it = bools_.find(name);
    const bool was = it != bools_.end() && it->second;
    bools_[name] = value;
    if (name == "SkipAppear" && value)
        std::erase_if(effects_, [](const Playing& p) { return p.tween->kind == TweenKind::Appear; });
    // Only a change plays anything, and a flag never set counts as false, so a first SetBool(name,
    // false) shows nothing.
    if (was == value || !controller) return;
    const Tween* t = controller->Flag(name);
    if (!t) return;
    if (value) {
        Play(*t, true);
    } else if (t->kind == TweenKind::Slide) {
        // Turning the flag off slides back to zero offset from the current position, over the
        // tween's full duration even if it was only half way out.
        slideFrom_ = SlidePosition();
        slideTo_ = {};
        slideTime_ = 0;
        slideDuration_ = t->duration;
    } else {
        std::erase_if(effects_, [&](const Playing& p) { return p.tween == t; });
    }
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

int Animator::TriggerCount(const std::string& name) const {
    auto it = triggers_.find(name);
    return it == triggers_.end() ? 0 : it->second;
}

void Animator::Advance(float seconds) {
    // The entrance waits for the first Advance after enabling, so a SkipAppear set by then still
    // prevents it.
    if (appearPending_) {
        appearPending_ = false;
        if (controller && controller->hasAppear && !GetBool("SkipAppear")) Play(controller->appear, false);
    }
    for (Playing& p : effects_) p.time += seconds;
    std::erase_if(effects_, [](Playing& p) {
        if (p.time < p.tween->duration) return false;
        if (p.tween->loop) {
            // The overrun carries into the next round: at duration 0.5 a time of 0.6 becomes 0.1,
            // so a loop keeps its rhythm on uneven frames.
            p.time = std::fmod(p.time, p.tween->duration);
            return false;
        }
        return true;
    });
    if (slideTime_ < slideDuration_) slideTime_ = std::min(slideDuration_, slideTime_ + seconds);
}

Vec2 Animator::SlidePosition() const {
    // Without a duration the slide counts as finished. From 0 to 100 with a quarter of the time
    // gone, k is 0.0625 * 2.5 = 0.156, so x is about 15.6.
    const float k = slideDuration_ > 0 ? EaseInOut(Clamp(slideTime_ / slideDuration_, 0, 1)) : 1;
    return {Lerp(slideFrom_.x, slideTo_.x, k), Lerp(slideFrom_.y, slideTo_.y, k)};
}

Vec2 Animator::offset() const {
    Vec2 o = SlidePosition();
    for (const Playing& p : effects_) {
        if (p.tween->kind != TweenKind::Shake) continue;
        const float left = 1 - p.time / p.tween->duration;
        const float phase = p.time * 2 * kPi * 18;  // quick jolts that die down
        o += Vec2{std::sin(phase), std::cos(phase * 1.3f)} * (p.tween->amount * left);
    }
    return o;
}

Vec2 Animator::scale() const {
    float s = 1;
    for (const Playing& p : effects_) {
        const float t = Clamp(p.time / p.tween->duration, 0, 1);
        if (p.tween->kind == TweenKind::Appear) s *= EaseOutBack(t);
        // Half a sine wave: the scale reaches 1 + amount at mid-time and is back at 1 when the
        // tween ends.
        if (p.tween->kind == TweenKind::Pulse) s *= 1 + p.tween->amount * std::sin(kPi * t);
    }
    return {s, s};
}

void Animator::Apply() {
    // A second Apply must start from the object's own values, or the tween would be added on top
    // of itself.
    Restore();
    const Vec2 o = offset(), s = scale();
    if (o == Vec2{} && s == Vec2{1, 1}) return;
    Transform& t = transform();
    savedPosition_ = t.localPosition;
    savedScale_ = t.localScale;
    t.localPosition = savedPosition_ + Vec3{o.x, o.y, 0};
    t.localScale = {savedScale_.x * s.x, savedScale_.y * s.y, savedScale_.z};
    appliedPosition_ = t.localPosition;
    appliedScale_ = t.localScale;
    applied_ = true;
}

void Animator::Restore() {
    if (!applied_) return;
    applied_ = false;
    Transform& t = transform();
    // Whatever game code set after the tween was put on stays.
    if (t.localPosition == appliedPosition_) t.localPosition = savedPosition_;
    if (t.localScale == appliedScale_) t.localScale = savedScale_;
}

void AnimationSystem::Render(World& world) {
    applied_.clear();
    world.ForEachObject(false, [&](GameObject& o) {
        for (Animator* a : o.GetComponents<Animator>()) {
            if (!a->enabled()) continue;
            a->Advance(a->unscaledTime ? world.time().unscaledDeltaTime : world.time().deltaTime);
            a->Apply();
            if (a->isAnimating()) world.RequestFrame();
            applied_.emplace_back(a);
        }
        return true;
    });
}

void AnimationSystem::EndFrame(World&) {
    for (auto& a : applied_)
        if (a) a->Restore();
    applied_.clear();
}

ENGINE_COMPONENT(Animator);

}  // namespace engine
