// The intro's frames.
#include "game/presentation/menu/background/IntroFrames.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "game/presentation/ui/SceneLoader.h"

namespace game {

namespace {

// Plays the intro as a timed sequence in real seconds: Start shows the first frame, and Update
// adds up time and moves on until the index passes the last frame, which leads to End. A press
// goes to End directly. The ended flag stops Update and keeps the scene loader from being called
// twice.
bool AnyPress(const engine::Input& input) {
    if (input.anyKeyDown() || input.GetMouseButtonDown(0) || input.GetMouseButtonDown(1)) return true;
    // Only a touch that has just begun counts, so a finger held down from earlier does not skip
    // the intro.
    return std::any_of(input.touches().begin(), input.touches().end(),
                       [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Began; });
}

}  // namespace

void IntroFrames::Read(engine::FieldReader& r) {
    r.Field("frames", frames);
    r.Field("frameTime", frameTime);
    r.Field("fadeTime", fadeTime);
    r.Field("then", then);
}

void IntroFrames::Start() {
    Show(0);
}

void IntroFrames::Show(int frame) {
    curentFrame = frame;
    shownFor_ = 0;
    for (size_t i = 0; i < frames.size(); ++i)
        if (frames[i]) frames[i]->SetActive(static_cast<int>(i) == frame);
    // An empty list ends the intro at once from Show(0). Past the last frame, ended is set here
    // before Update could index the list with that number.
    if (frame >= static_cast<int>(frames.size())) End();
}

void IntroFrames::Update() {
    if (ended) return;
    if (const auto* input = world().Service<engine::Input>(); input && AnyPress(*input)) return End();
    world().RequestFrame();  // its frames change on time, after holds that show nothing new
    shownFor_ += time().unscaledDeltaTime;
    if (shownFor_ >= frameTime) return Show(curentFrame + 1);
    engine::GameObject* frame = frames[static_cast<size_t>(curentFrame)].Get();
    // The nearer end of the frame's time sets the alpha. With frameTime 2.5 and fadeTime 0.5, 0.25
    // s gives 0.25 / 0.5 = 0.5, 1 s gives 2 clamped to 1, and 2.25 s gives 0.5 again. A fadeTime
    // of zero skips the division and shows the frame fully.
    if (auto* group = frame ? frame->GetComponent<engine::CanvasGroup>() : nullptr)
        group->alpha = fadeTime > 0 ? std::clamp(std::min(shownFor_, frameTime - shownFor_) / fadeTime, 0.0f, 1.0f) : 1;
}

void IntroFrames::End() {
    if (ended) return;
    ended = true;
    if (then) then->LoadScene();
}

ENGINE_COMPONENT(IntroFrames);

}  // namespace game
