// SdlScreen: the screen as the SDL window shows it: the drawable size, full screen on the desktop's mode, and
// window sizes asked for by the options.
#pragma once

#include "engine/render/Screen.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlScreen : public Screen {
public:
    SdlScreen(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
    Vec2Int size() const override;
    bool fullScreen() const override;
    void SetResolution(int width, int height, bool fullScreen) override;
    Vec2Int nativeSize() const override;
    std::vector<Vec2Int> displayModes() const override;
    Vec2Int usableSize() const override;

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
};

}  // namespace engine
