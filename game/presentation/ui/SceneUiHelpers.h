// Small helpers bound to objects in the editor: a sprite cycler, a switch that flips an object on and off,
// a button that closes its window, and the scene's world-space canvas.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace game {

// Shows its sprites in turn on an image, `swapDelay` seconds of real time apart, for as long as it runs.
class SwapImageSprite : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    std::vector<engine::AssetRef<engine::Sprite>> sprites;
    int index = 0;
    float swapDelay = 0.5f;

    void Read(engine::FieldReader& r) override;

protected:
    void Start() override;

private:
    engine::Routine MainCo();
};

class FlipTargetActive : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;

    void Read(engine::FieldReader& r) override;
    void Flip();
};

// Closes `window` (hides it, or with `destroy` removes it) on a click of the button of its own object, and on
// the back action when the window has an input listener.
//   {"type": "CloseWindowButton", "window": "DailyLogin", "destroy": true}
class CloseWindowButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> window;
    bool destroy = false;

    void Read(engine::FieldReader& r) override;
    void Close();

protected:
    void Awake() override;
};

// The scene's world-space canvas; the first one wins.
class WorldCanvasController : public engine::Component {
public:
    static inline WorldCanvasController* Instance = nullptr;
    engine::Ref<engine::Canvas> canvas;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
