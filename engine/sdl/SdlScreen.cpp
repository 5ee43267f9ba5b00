// Window size and full-screen state through SDL.
#include "engine/sdl/SdlScreen.h"

#include <SDL.h>

namespace engine {

Vec2Int SdlScreen::size() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

bool SdlScreen::fullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlScreen::SetResolution(int width, int height, bool full) {
    if (full) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(window_, 0);
    if (width > 0 && height > 0) SDL_SetWindowSize(window_, width, height);
}

Vec2Int SdlScreen::nativeSize() const {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return size();
    return {mode.w, mode.h};
}

}  // namespace engine
