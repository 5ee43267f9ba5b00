// Drawing sprites, rectangles and text with an SDL renderer.
#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"

namespace engine {

namespace {
// Clamping comes first because a value above 1 would wrap around in a byte. 0.5 gives 127.5, which
// rounds to 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(Clamp(v, 0, 1) * 255.0f));
}

// Unused text textures are dropped after this many frames.
constexpr long kTextTextureFrames = 120;
// Whether every pixel of the image is fully opaque, so that drawing it needs no blending.
bool IsOpaque(SDL_Surface* image) {
    // Converting first puts alpha in the fourth byte of every pixel, whatever the file's format.
    // If it fails, the image counts as not opaque, which costs only the blending.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    bool opaque = true;
    for (int y = 0; y < rgba->h && opaque; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3] != 255) {
                opaque = false;
                break;
            }
    }
    SDL_FreeSurface(rgba);
    return opaque;
}
}  // namespace

// Accepts null, so the result of ReadFrame can be passed straight in. A directory that cannot be
// made does not throw; the save then fails and logs.
bool SaveSurfacePng(SDL_Surface* surface, const std::filesystem::path& file) {
    if (!surface) return false;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(surface, file.string().c_str()) != 0) {
        Log::Error("Cannot save the screenshot " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlRenderer::~SdlRenderer() {
    DropTextures();
}

// Has to run while the renderer still exists. The maps are emptied as well, so a second call does
// nothing. Text entries need no null check, since DrawText stores only textures that were made.
void SdlRenderer::DropTextures() {
    for (auto& [file, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    textures_.clear();
    for (auto& [image, t] : images_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    images_.clear();
    for (auto& [font, ofFont] : texts_)
        for (auto& [text, t] : ofFont) SDL_DestroyTexture(t.texture);
    texts_.clear();
}

// A failed load is stored as a null texture, so a missing file is logged once and not read again
// every frame.
SdlRenderer::FileTexture SdlRenderer::TextureFor(const std::string& file) {
    auto it = textures_.find(file);
    if (it != textures_.end()) return it->second;
    SDL_Surface* image = IMG_Load(file.c_str());
    FileTexture t{image ? SDL_CreateTextureFromSurface(renderer_, image) : nullptr, false};
    if (!t.texture) {
        Log::Error("Cannot load the image " + file + ": " + IMG_GetError());
    } else {
        SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeNearest);
        t.opaque = IsOpaque(image);
    }
    if (image) SDL_FreeSurface(image);
    textures_[file] = t;
    return t;
}

SDL_Texture* SdlRenderer::TextureFor(const std::shared_ptr<PixelImage>& image) {
    ImageTexture& entry = images_[image.get()];
    // The map key is a bare address, which a new image may reuse; comparing through the weak
    // pointer tells the two apart.
    if (entry.image.lock() != image) {  // a new image, or one at the address of an image gone
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry = ImageTexture{image, nullptr, 0};
    }
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                          image->width(), image->height());
        if (!entry.texture) {
            Log::Error(std::string("Cannot make a texture for a pixel image: ") + SDL_GetError());
            return nullptr;
        }
    }
    // Pixels are uploaded only when the version differs from the last one sent. The scale mode is
    // set at the same time, so a change of `smooth` shows with the next upload.
    if (entry.version != image->version()) {
        SDL_SetTextureScaleMode(entry.texture, image->smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        SDL_UpdateTexture(entry.texture, nullptr, image->pixels.data(), image->width() * 4);
        entry.version = image->version();
    }
    return entry.texture;
}

// The requested size is ignored here: the height comes from the renderer's real output, and every
// draw in the frame uses it to flip y.
void SdlRenderer::BeginFrame(Vec2Int, Color clear) {
    ++frame_;
    // Frees textures of images that are gone, which TextureFor would not notice unless their
    // address came up again.
    std::erase_if(images_, [](auto& entry) {
        if (!entry.second.image.expired()) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    height_ = h;
    // With blending off, the clear colour replaces the old pixels, alpha included.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), Channel(clear.a));
    if (!clip_) {
        SDL_RenderClear(renderer_);
        return;
    }
    // Clearing ignores the clip: the area is filled instead.
    const SDL_Rect area{static_cast<int>(clip_->x), height_ - static_cast<int>(clip_->y + clip_->height),
                        static_cast<int>(clip_->width), static_cast<int>(clip_->height)};
    // The clip stays set for all draws of this frame; EndFrame lifts it. Pixels outside keep what
    // the target already held.
    SDL_RenderSetClipRect(renderer_, &area);
    SDL_RenderFillRect(renderer_, &area);
}

void SdlRenderer::DrawSprite(const SpriteDraw& d) {
    if (!d.sprite || d.rect.width <= 0 || d.rect.height <= 0) return;
    // Pixel images count as not opaque, since their content can change after a check.
    const FileTexture drawn = d.sprite->pixels ? FileTexture{TextureFor(d.sprite->pixels), false}
                                               : TextureFor(d.sprite->imagePath.string());
    SDL_Texture* t = drawn.texture;
    if (!t) return;
    const SDL_Rect src{d.sprite->rect[0], d.sprite->rect[1], d.sprite->rect[2], d.sprite->rect[3]};
    // The top edge in SDL is the height minus the rect's upper edge: on a screen 960 high, y 100
    // with height 50 gives 810.
    const SDL_FRect dst{d.rect.x, static_cast<float>(height_) - (d.rect.y + d.rect.height), d.rect.width,
                        d.rect.height};
    // The pivot is measured from the rect's bottom, SDL's centre from its top: height 50 and pivot
    // y 10 give 40.
    const SDL_FPoint centre{d.pivot.x, d.rect.height - d.pivot.y};
    int flip = SDL_FLIP_NONE;
    if (d.flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (d.flipY) flip |= SDL_FLIP_VERTICAL;
    // Blending is skipped only when neither the image nor the tint lets anything through.
    const bool opaque = d.blend == BlendMode::Alpha && d.tint.a >= 1 && drawn.opaque;
    SDL_SetTextureBlendMode(t, d.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                               : opaque                        ? SDL_BLENDMODE_NONE
                                                               : SDL_BLENDMODE_BLEND);
    // Blend mode, colour and alpha stay on the shared texture between draws, so each draw sets all
    // of them again.
    SDL_SetTextureColorMod(t, Channel(d.tint.r), Channel(d.tint.g), Channel(d.tint.b));
    SDL_SetTextureAlphaMod(t, Channel(d.tint.a));
    // SDL turns clockwise for positive angles; the minus sign makes positive rotation
    // counter-clockwise.
    SDL_RenderCopyExF(renderer_, t, &src, &dst, -d.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::FillRect(const Rect& r, Color c) {
    // Set on every call, because BeginFrame leaves blending off.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
    const SDL_FRect dst{r.x, static_cast<float>(height_) - (r.y + r.height), r.width, r.height};
    SDL_RenderFillRectF(renderer_, &dst);
}

// Text is rendered once in white and coloured when drawn, so one texture serves every colour of
// the same string. Failures are not stored and are tried again at the next draw.
void SdlRenderer::DrawText(const TextDraw& d) {
    if (d.text.empty()) return;
    TTF_Font* font = fonts_.Get(d.face, d.pixelSize);
    if (!font) return;
    auto& ofFont = texts_[font];
    auto it = ofFont.find(d.text);
    if (it == ofFont.end()) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, d.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) return;
        TextTexture tt{SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h, 0};
        SDL_FreeSurface(s);
        if (!tt.texture) return;
        it = ofFont.emplace(d.text, tt).first;
    }
    TextTexture& tt = it->second;
    tt.lastUsed = frame_;
    // The texture's top lies one ascent above the baseline: with height 960, baseline 100 and
    // ascent 20, it lands at 840. Rounding to whole pixels keeps the glyphs sharp.
    const float top = d.baseline.y + static_cast<float>(TTF_FontAscent(font));
    const SDL_FRect dst{std::round(d.baseline.x), std::round(static_cast<float>(height_) - top),
                        static_cast<float>(tt.width), static_cast<float>(tt.height)};
    SDL_SetTextureBlendMode(tt.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(tt.texture, Channel(d.color.r), Channel(d.color.g), Channel(d.color.b));
    SDL_SetTextureAlphaMod(tt.texture, Channel(d.color.a));
    SDL_RenderCopyF(renderer_, tt.texture, nullptr, &dst);
}

SDL_Surface* SdlRenderer::ReadFrame() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        Log::Error(std::string("Cannot read the frame: ") + SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

// The screenshot is taken before Present, because the back buffer's content is not dependable
// afterwards.
void SdlRenderer::EndFrame() {
    if (clip_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        clip_.reset();
    }
    if (!pendingScreenshot_.empty()) {
        SDL_Surface* s = ReadFrame();
        SaveSurfacePng(s, pendingScreenshot_);
        if (s) SDL_FreeSurface(s);
        // Cleared even if saving failed, so each request gets one attempt.
        pendingScreenshot_.clear();
    }
    Present();
    for (auto& [font, ofFont] : texts_)
        std::erase_if(ofFont, [&](const auto& kv) {
            // A text last drawn in frame 100 is kept through frame 220 and freed at the end of
            // frame 221.
            if (frame_ - kv.second.lastUsed <= kTextTextureFrames) return false;
            SDL_DestroyTexture(kv.second.texture);
            return true;
        });
    // Fonts left without textures lose their entry too, so the map does not grow with sizes no
    // longer drawn.
    std::erase_if(texts_, [](const auto& kv) { return kv.second.empty(); });
}

void SdlRenderer::Present() {
    SDL_RenderPresent(renderer_);
}

// Measures with the same SdlFonts that DrawText draws from, so layout and drawing use the same
// font.
float SdlRenderer::MeasureText(const FontFace& face, int pixelSize, std::string_view utf8) {
    return fonts_.Measure(face, pixelSize, utf8);
}

LineMetrics SdlRenderer::Metrics(const FontFace& face, int pixelSize) {
    return fonts_.Metrics(face, pixelSize);
}

}  // namespace engine
