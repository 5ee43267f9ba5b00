// Sprite: a rectangle of a PNG image under content/, with its pivot and its pixels per world unit. Sprites
// are data assets, so components name them by id and bad references are reported when content loads:
//   {"type": "Sprite", "id": "sprites/ui/Heart", "image": "sprites/ui.png", "rect": [0, 0, 16, 16]}
// A sprite made in code may show a PixelImage instead: pixels that its owner computes and changes at run
// time (the backends upload them again whenever the image's version changes).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

namespace engine {

// RGBA pixels, 8 bits a channel, rows from the top. Change `pixels`, then call Changed().
class PixelImage {
public:
    PixelImage(int width, int height)
        : pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4), width_(width), height_(height) {}

    std::vector<std::uint8_t> pixels;
    bool smooth = false;  // scaled with linear filtering (a gradient) rather than pixel-exact

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t version() const { return version_; }
    void Changed() { ++version_; }

private:
    int width_, height_;
    std::uint64_t version_ = 1;
};

class Sprite : public DataAsset {
public:
    std::string image;  // path under the content folder, e.g. "sprites/tiles.png"
    std::array<int, 4>
        rect{};                // x, y, width, height in image pixels from the top-left; whole image if absent
    Vec2 pivot{0.5f, 0.5f};    // normalised, from the rectangle's bottom-left corner
    float pixelsPerUnit = 32;  // image pixels per world unit
    std::filesystem::path imagePath;  // the image file, resolved when read
    Vec2Int imageSize;                // the whole image, in pixels
    std::shared_ptr<PixelImage> pixels;  // made in code: shown in place of the image file

    int width() const { return rect[2]; }
    int height() const { return rect[3]; }
    // The sprite's size in world units at scale 1.
    Vec2 worldSize() const { return {rect[2] / pixelsPerUnit, rect[3] / pixelsPerUnit}; }

    void Read(FieldReader& r) override;
};

// The pixel size of a PNG file, read from its header; false when the file is missing or not a PNG.
bool ReadPngSize(const std::filesystem::path& file, Vec2Int& size);

}  // namespace engine
