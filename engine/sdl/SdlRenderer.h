// SdlRenderer: the render backend on an SDL renderer: the game window's, or the software renderer of
// SdlOffscreenRenderer. Sprites are drawn from their PNG files (loaded once per file, pixel-exact scaling)
// or from their pixel images (uploaded again when changed), texts through SdlFonts; the engine's y-up
// screen points become SDL's y-down pixels here.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/RenderBackend.h"
#include "engine/sdl/SdlFonts.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class PixelImage;

class SdlRenderer : public RenderBackend {
public:
    // Draws with a renderer owned by someone else (the window driver).
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;

    void BeginFrame(Vec2Int size, Color clear) override;
    void DrawSprite(const SpriteDraw& draw) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawText(const TextDraw& draw) override;
    void EndFrame() override;
    void ClipNextFrame(const Rect& area) override { clip_ = area; }
    float MeasureText(const FontFace& face, int pixelSize, std::string_view utf8) override;
    LineMetrics Metrics(const FontFace& face, int pixelSize) override;

    // The frame drawn so far as a new RGBA surface (the caller frees it), or null.
    SDL_Surface* ReadFrame() const;

protected:
    SdlRenderer() = default;
    void SetRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }
    void DropTextures();
    // Shows the finished frame (the window presents; an off-screen surface needs nothing).
    virtual void Present();

    SDL_Renderer* renderer_ = nullptr;
    int height_ = 0;
    std::optional<Rect> clip_;  // the part of the screen the next or current frame draws

private:
    // An image file's texture; opaque when the image has no transparent pixel: drawn without blending.
    struct FileTexture {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
    };
    FileTexture TextureFor(const std::string& file);
    SDL_Texture* TextureFor(const std::shared_ptr<PixelImage>& image);
    struct ImageTexture {
        std::weak_ptr<PixelImage> image;  // the entry goes once its image is gone
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
    };
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long lastUsed = 0;
    };

    SdlFonts fonts_;
    std::map<std::string, FileTexture> textures_;
    std::map<const PixelImage*, ImageTexture> images_;
    // Text textures by the font they were drawn with (a font file at a pixel size), then by text: a face
    // that resolves to another file, as a language switch may, never reuses another font's texture.
    std::map<TTF_Font*, std::map<std::string, TextTexture, std::less<>>> texts_;
    long frame_ = 0;
};

// Saves a surface as a PNG file; false (with the error logged) when it cannot be written.
bool SaveSurfacePng(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace engine
