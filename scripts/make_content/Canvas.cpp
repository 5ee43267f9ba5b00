// Drawing on the content script's canvas.
#include "scripts/make_content/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace make_content {

// Rasterises simple shapes into a row-major array of pixels and writes the result as a PNG. The
// shapes end in Set, which replaces a pixel outright, alpha included, and drops coordinates off
// the canvas, so a shape may overhang an edge and a clear colour erases. Blend alone mixes with
// what is there. Later drawing covers earlier drawing, so callers paint from back to front and
// call SavePng last.
void Canvas::Set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[static_cast<size_t>(y * w_ + x)] = c;
}

void Canvas::Blend(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    Rgba& d = px_[static_cast<size_t>(y * w_ + x)];
    // Colours are stored unmultiplied, so the weighted sum is divided by the resulting alpha.
    // White at alpha 128 over opaque black gives out = 1 and a grey of 128 at alpha 255.
    const float a = c.a / 255.0f, da = d.a / 255.0f, out = a + da * (1 - a);
    // Two fully clear pixels give out = 0, which mix would divide by.
    if (out <= 0) return;
    auto mix = [&](std::uint8_t s, std::uint8_t t) {
        return static_cast<std::uint8_t>(std::lround((s * a + t * da * (1 - a)) / out));
    };
    d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<std::uint8_t>(std::lround(out * 255))};
}

void Canvas::FillRect(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Set(i, j, c);
}

void Canvas::Frame(int x, int y, int w, int h, Rgba c) {
    FillRect(x, y, w, 1, c);
    FillRect(x, y + h - 1, w, 1, c);
    FillRect(x, y, 1, h, c);
    FillRect(x + w - 1, y, 1, h, c);
}

void Canvas::FillCircle(float cx, float cy, float r, Rgba c) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            // Distances run from pixel centres, so a whole-number centre lies between two pixels:
            // centre 16 with radius 2 covers columns 14 to 17, without the corners.
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            if (dx * dx + dy * dy <= r * r) Set(x, y, c);
        }
}

void Canvas::Line(int x0, int y0, int x1, int y1, Rgba c) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        // Both tests use the error from before the step, so one pass can move in x and y together.
        // From (0, 0) to (4, 2) the pixels are (0, 0), (1, 1), (2, 1), (3, 2), (4, 2).
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void Canvas::Art(int x, int y, const std::vector<std::string>& rows, const std::string& keys,
                 const std::vector<Rgba>& colors, int scale) {
    for (size_t j = 0; j < rows.size(); ++j)
        for (size_t i = 0; i < rows[j].size(); ++i) {
            const size_t k = keys.find(rows[j][i]);
            // A character is clear only because `keys` lacks it; each one that is in `keys` needs
            // a colour at the same index.
            if (k == std::string::npos) continue;
            FillRect(x + static_cast<int>(i) * scale, y + static_cast<int>(j) * scale, scale, scale,
                     colors[k]);
        }
}

namespace {

// The dots of the glyphs, 5 x 7, top row first.
const char* GlyphRows(char c, int row) {
    static const char* const kDigits[10][7] = {
        {"01110", "10001", "10011", "10101", "11001", "10001", "01110"},
        {"00100", "01100", "00100", "00100", "00100", "00100", "01110"},
        {"01110", "10001", "00001", "00110", "01000", "10000", "11111"},
        {"11110", "00001", "00001", "01110", "00001", "00001", "11110"},
        {"00010", "00110", "01010", "10010", "11111", "00010", "00010"},
        {"11111", "10000", "11110", "00001", "00001", "10001", "01110"},
        {"00110", "01000", "10000", "11110", "10001", "10001", "01110"},
        {"11111", "00001", "00010", "00100", "01000", "01000", "01000"},
        {"01110", "10001", "10001", "01110", "10001", "10001", "01110"},
        {"01110", "10001", "10001", "01111", "00001", "00010", "01100"},
    };
    static const char* const kPlus[7] = {"00000", "00100", "00100", "11111", "00100", "00100", "00000"};
    // The index is unchecked: `c` must be '+' or a digit, and `row` 0 to 6.
    return c == '+' ? kPlus[row] : kDigits[c - '0'][row];
}

}  // namespace

void Canvas::Glyphs(int x, int y, const std::string& text, Rgba ink, Rgba edge, int scale) {
    for (int pass = 0; pass < 2; ++pass)  // every outline first, so outlines never cover ink
        for (size_t i = 0; i < text.size(); ++i)
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col) {
                    if (GlyphRows(text[i], row)[col] != '1') continue;
                    const int px = x + (static_cast<int>(i) * 6 + col) * scale, py = y + row * scale;
                    // Each dot is grown by one pixel on every side; together the grown dots form
                    // the outline that the second pass leaves showing.
                    if (pass == 0)
                        FillRect(px - 1, py - 1, scale + 2, scale + 2, edge);
                    else
                        FillRect(px, py, scale, scale, ink);
                }
}

bool Canvas::SavePng(const std::string& file) const {
    // RGBA32 means the byte order r, g, b, a on any endianness, which the byte writes below rely
    // on.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    for (int y = 0; y < h_; ++y) {
        // Rows are found by the pitch, in bytes, since SDL may pad a row beyond w_ * 4.
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w_; ++x) {
            const Rgba& c = px_[static_cast<size_t>(y * w_ + x)];
            row[x * 4 + 0] = c.r, row[x * 4 + 1] = c.g, row[x * 4 + 2] = c.b, row[x * 4 + 3] = c.a;
        }
    }
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

float Noise(int x, int y, int seed) {
    // Unsigned arithmetic wraps by definition, so negative cells and large products give the same
    // hash everywhere.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // 24 bits fit a float exactly, so the largest result, 16777215 / 16777216, stays below 1.
    return static_cast<float>(h & 0xffffff) / 16777216.0f;
}

}  // namespace make_content
