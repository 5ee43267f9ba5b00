// SdlOffscreenRenderer: SDL's software renderer drawing into a surface in memory. Needs no display and no
// video subsystem: tests read its pixels, and screenshots work anywhere.
#pragma once

#include "engine/sdl/SdlRenderer.h"

namespace engine {

class SdlOffscreenRenderer : public SdlRenderer {
public:
    explicit SdlOffscreenRenderer(Vec2Int size = {540, 960});
    ~SdlOffscreenRenderer() override;

    // Resizes the surface to the screen size the frame asks for.
    void BeginFrame(Vec2Int size, Color clear) override;
    // The surface holds the last frame until the next one draws over it.
    bool KeepsFrame() const override { return true; }
    Vec2Int size() const { return size_; }
    // A pixel of the last frame, in screen points (from the bottom-left, y up); clear outside the surface.
    Color Pixel(int x, int y) const;
    // Writes the last frame to a PNG file.
    bool SavePng(const std::filesystem::path& file) const;

private:
    void Create(Vec2Int size);
    void Destroy();

    SDL_Surface* surface_ = nullptr;
    Vec2Int size_;
};

}  // namespace engine
