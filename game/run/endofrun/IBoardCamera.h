// The map camera as the end-of-run screen sees it: while the screen is hidden, so that the board can be
// looked at, the camera reads the screen's input listener instead of its own. MainCameraController
// (game/presentation/camera/) implements it; the screen finds it in the scene, because presentation builds
// on the run.
#pragma once

namespace game {

class InputListener;

class IBoardCamera {
public:
    virtual ~IBoardCamera() = default;
    // The listener whose drags, pinches and wheel move the camera, or null.
    virtual InputListener* GetListener() const = 0;
    virtual void SetListener(InputListener* listener) = 0;
};

}  // namespace game
