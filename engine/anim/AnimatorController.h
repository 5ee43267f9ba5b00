// AnimatorController: the short tweens an Animator plays, chosen by trigger and flag names.
//   {"type": "AnimatorController", "id": "anim/RoomView",
//    "appear": {"kind": "appear", "duration": 0.25},
//    "triggers": [{"name": "Explosion", "kind": "shake", "amount": 0.08, "duration": 0.35}],
//    "flags": [{"name": "IsSelected", "kind": "pulse", "amount": 0.08, "duration": 0.8, "loop": true}]}
// Kinds: "appear" grows the object from nothing; "pulse" swells it by `amount` and back; "shake" jolts it by
// up to `amount` (local units) and settles; "slide" moves it to `offset` and holds it there (a slide to
// [0, 0] brings it back). A flag's tween plays while the flag is set (looping when `loop`); when the flag is
// cleared a looping tween stops and a slide goes back.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

namespace engine {

enum class TweenKind { Appear, Pulse, Shake, Slide };

struct Tween {
    std::string name;  // the trigger or flag that plays it (empty for `appear`)
    TweenKind kind = TweenKind::Pulse;
    float duration = 0.25f;  // seconds
    float amount = 0.1f;     // pulse: extra scale; shake: distance
    Vec2 offset;             // slide target
    bool loop = false;
    void Read(FieldReader& r);
};

class AnimatorController : public DataAsset {
public:
    bool hasAppear = false;
    Tween appear;  // played when the object shows, unless the flag "SkipAppear" is set
    std::vector<Tween> triggers;
    std::vector<Tween> flags;

    void Read(FieldReader& r) override;
    void Validate(ContentProblems& problems) const override;
    const Tween* Trigger(std::string_view name) const;
    const Tween* Flag(std::string_view name) const;
};

template <>
struct EnumNames<TweenKind> {
    static constexpr std::pair<std::string_view, TweenKind> values[] = {{"appear", TweenKind::Appear},
                                                                        {"pulse", TweenKind::Pulse},
                                                                        {"shake", TweenKind::Shake},
                                                                        {"slide", TweenKind::Slide}};
};

}  // namespace engine
