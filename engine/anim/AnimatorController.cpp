// Reading animator controllers.
#include "engine/anim/AnimatorController.h"

namespace engine {

// Reads an animator's tweens, reports entries that could not be played, and finds them by name.
// Triggers and flags are separate lists, so one name may stand in both.
void Tween::Read(FieldReader& r) {
    r.Field("name", name);
    r.Required("kind", kind);
    r.Field("duration", duration);
    r.Field("amount", amount);
    r.Field("offset", offset);
    r.Field("loop", loop);
    // Animator divides a tween's time by its duration.
    if (duration <= 0) r.Error("duration", "must be above 0");
}

void AnimatorController::Read(FieldReader& r) {
    hasAppear = r.Field("appear", appear);
    r.Field("triggers", triggers);
    r.Field("flags", flags);
}

void AnimatorController::Validate(ContentProblems& problems) const {
    auto check = [&](const std::vector<Tween>& list, const char* field) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].name.empty())
                Problem(problems, std::string(field) + "[" + std::to_string(i) + "].name",
                        "needs the name that plays it");
    };
    // The appear tween is left out because it is played directly, without a lookup by name.
    check(triggers, "triggers");
    check(flags, "flags");
}

// The first of two entries with the same name wins; an unknown name gives null, on which Animator
// plays nothing.
const Tween* AnimatorController::Trigger(std::string_view name) const {
    for (const Tween& t : triggers)
        if (t.name == name) return &t;
    return nullptr;
}

const Tween* AnimatorController::Flag(std::string_view name) const {
    for (const Tween& t : flags)
        if (t.name == name) return &t;
    return nullptr;
}

ENGINE_ASSET(AnimatorController);

}  // namespace engine
