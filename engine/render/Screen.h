// Screen: the size of the game's output in pixels and the window's full-screen state. The SDL window is the
// real one; tests use HeadlessScreen and resize it at will.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class World;

class Screen {
public:
    virtual ~Screen() = default;
    // The drawable size in pixels (what cameras and canvases fill).
    virtual Vec2Int size() const = 0;
    virtual bool fullScreen() const = 0;
    // Asks for a window size (ignored in full screen, where the display's native size is used).
    virtual void SetResolution(int width, int height, bool fullScreen) = 0;
    // The main display's native size.
    virtual Vec2Int nativeSize() const = 0;
    // The main display's modes (distinct sizes, largest first) and the part of it a window may take (the
    // desktop without its panels); both the native size where the display says nothing more.
    virtual std::vector<Vec2Int> displayModes() const { return {nativeSize()}; }
    virtual Vec2Int usableSize() const { return nativeSize(); }

    int width() const { return size().x; }
    int height() const { return size().y; }
};

// The phone-shaped size used where no screen is installed.
inline constexpr Vec2Int kDefaultScreenSize{540, 960};

class HeadlessScreen : public Screen {
public:
    explicit HeadlessScreen(Vec2Int size = kDefaultScreenSize, Vec2Int native = {1920, 1080})
        : size_(size), native_(native) {}
    Vec2Int size() const override { return fullScreen_ ? native_ : size_; }
    bool fullScreen() const override { return fullScreen_; }
    void SetResolution(int width, int height, bool fullScreen) override {
        if (width > 0 && height > 0) size_ = {width, height};
        fullScreen_ = fullScreen;
    }
    Vec2Int nativeSize() const override { return native_; }
    std::vector<Vec2Int> displayModes() const override { return modes.empty() ? Screen::displayModes() : modes; }
    Vec2Int usableSize() const override { return usable.x > 0 ? usable : native_; }

    std::vector<Vec2Int> modes;  // the display's modes a test gives (none: the native size)
    Vec2Int usable;              // the usable area a test gives (none: the native size)

private:
    Vec2Int size_;
    Vec2Int native_;
    bool fullScreen_ = false;
};

// The world's screen size, or the default size when no screen service is installed.
Vec2Int ScreenSize(const World& world);

// The largest size of the shape `shape` (width to height) that fits in `available`: what a window opens at
// on a display of that usable size. Each side is at least 1.
Vec2Int LargestFit(Vec2Int shape, Vec2Int available);

}  // namespace engine
