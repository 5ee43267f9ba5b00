// The intro before the main menu: its frames shown one after another, each fading in and out over
// `frameTime` seconds; a key, a click, a tap or a gamepad button skips the rest. When it ends (or is
// skipped) the scene loader `then` loads what comes next.
//   {"type": "IntroFrames", "frames": ["Canvas/Frame1", "Canvas/Frame2"], "frameTime": 2.5, "then": "Next"}
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class SceneLoader;

class IntroFrames : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> frames;
    float frameTime = 2.5f;  // seconds a frame is shown, its fades included
    float fadeTime = 0.5f;
    engine::Ref<game::SceneLoader> then;
    int curentFrame = 0;
    bool ended = false;

    void Read(engine::FieldReader& r) override;
    void Skip() { End(); }

protected:
    void Start() override;
    void Update() override;

private:
    void Show(int frame);
    void End();
    float shownFor_ = 0;  // real seconds the current frame is up
};

}  // namespace game
