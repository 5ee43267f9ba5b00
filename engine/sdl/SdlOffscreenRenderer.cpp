// Off-screen drawing with SDL's software renderer.
#include "engine/sdl/SdlOffscreenRenderer.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

SdlOffscreenRenderer::SdlOffscreenRenderer(Vec2Int size) {
    Create(size);
}

SdlOffscreenRenderer::~SdlOffscreenRenderer() {
    Destroy();
}

// Sizes below 1 are raised to 1. On failure the renderer is set to null, which BeginFrame checks
// before drawing.
void SdlOffscreenRenderer::Create(Vec2Int size) {
    size_ = {std::max(1, size.x), std::max(1, size.y)};
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, size_.x, size_.y, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!r) Log::Error(std::string("Cannot create the off-screen renderer: ") + SDL_GetError());
    SetRenderer(r);
}

// The order matters: textures go before their renderer, and the renderer before the surface it
// draws into. The base destructor drops textures again later and finds the maps empty.
void SdlOffscreenRenderer::Destroy() {
    DropTextures();  // textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

void SdlOffscreenRenderer::BeginFrame(Vec2Int size, Color clear) {
    // A size with a zero or negative side keeps the current surface instead of rebuilding it.
    if (size.x > 0 && size.y > 0 && !(size == size_)) {
        Destroy();
        Create(size);
        clip_.reset();  // a new surface holds no frame to draw over
    }
    if (!renderer_) return;
    SdlRenderer::BeginFrame(size, clear);
}

Color SdlOffscreenRenderer::Pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= size_.x || y >= size_.y) return Color::Clear();
    // Surface rows run from the top down: in a surface 960 high, y 0 is row 959. Rows are stepped
    // by pitch, as they may be padded.
    const int row = size_.y - 1 - y;
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + row * surface_->pitch + x * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool SdlOffscreenRenderer::SavePng(const std::filesystem::path& file) const {
    return SaveSurfacePng(surface_, file);
}

}  // namespace engine
