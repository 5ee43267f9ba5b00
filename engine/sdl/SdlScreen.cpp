// Window size and full-screen state through SDL.
#include "engine/sdl/SdlScreen.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

// Asks SDL afresh at each call, so no size is kept that could go stale. Sizes fall back in a
// chain: the usable area of display 0 to its desktop mode, that mode to this size, and this size
// from the renderer's pixels to the window's own units.
Vec2Int SdlScreen::size() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

bool SdlScreen::fullScreen() const {
    // The desktop full-screen flag contains this bit, so the test is true for both kinds of full
    // screen.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlScreen::SetResolution(int width, int height, bool full) {
    if (full) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // A width or height of zero or less only leaves full screen and keeps the window's size.
    SDL_SetWindowFullscreen(window_, 0);
    if (width > 0 && height > 0) SDL_SetWindowSize(window_, width, height);
}

std::vector<Vec2Int> SdlScreen::displayModes() const {
    std::vector<Vec2Int> modes;
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
        const Vec2Int size{mode.w, mode.h};
        // SDL lists a size again for each refresh rate, so 1920x1080 at 60 and at 144 Hz is kept
        // once.
        if (std::find(modes.begin(), modes.end(), size) == modes.end()) modes.push_back(size);
    }
    if (modes.empty()) return Screen::displayModes();
    return modes;  // SDL lists them largest first
}

Vec2Int SdlScreen::usableSize() const {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return nativeSize();
    return {usable.w, usable.h};
}

Vec2Int SdlScreen::nativeSize() const {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return size();
    return {mode.w, mode.h};
}

}  // namespace engine
