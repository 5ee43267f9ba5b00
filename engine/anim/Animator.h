// Animator: plays the tweens of its controller when triggers fire and flags change. Triggers and flags work
// with or without a controller (the game reads them back); the tweens only show where the animation system
// is installed. Tweens are visual: they are put on the transform just before the frame is drawn and taken
// off after it, so game code always reads and writes the object's own position and scale.
//   {"type": "Animator", "controller": "anim/RoomView"}
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

class Animator : public Component {
public:
    AssetRef<AnimatorController> controller;
    bool unscaledTime = false;  // tweens run in real time (menus while the game is paused)

    void Read(FieldReader& r) override;

    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    // How often a trigger has been set since the animator was created (tests and game logic read it).
    int TriggerCount(const std::string& name) const;
    // Whether any tween is playing (a held slide does not count).
    bool isAnimating() const { return !effects_.empty() || slideTime_ < slideDuration_; }

    // The visual change of this frame: a local offset and a scale factor.
    Vec2 offset() const;
    Vec2 scale() const;

    // Called by the animation system around drawing.
    void Advance(float seconds);
    void Apply();
    void Restore();

protected:
    void OnEnable() override { appearPending_ = true; }
    void OnDisable() override { Restore(); }

private:
    struct Playing {
        const Tween* tween;
        float time = 0;
        bool fromFlag = false;
    };
    void Play(const Tween& tween, bool fromFlag);
    Vec2 SlidePosition() const;

    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, int, std::less<>> triggers_;
    std::vector<Playing> effects_;
    Vec2 slideFrom_, slideTo_;
    float slideTime_ = 0, slideDuration_ = 0;
    bool appearPending_ = false;
    // What Apply() changed, so that Restore() can put it back.
    bool applied_ = false;
    Vec3 savedPosition_, savedScale_, appliedPosition_, appliedScale_;
};

// Moves every active animator on and shows its tweens for the frame being drawn. Installed before the render
// system, so its Render runs first; its EndFrame takes the tweens off again.
class AnimationSystem : public EngineSystem {
public:
    void Render(World& world) override;
    void EndFrame(World& world) override;

private:
    std::vector<Ref<Animator>> applied_;
};

}  // namespace engine
