// A small RGBA canvas to draw sprites with code, and its PNG output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace make_content {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

class Canvas {
public:
    Canvas(int width, int height) : w_(width), h_(height), px_(static_cast<size_t>(width * height)) {}
    int width() const { return w_; }
    int height() const { return h_; }

    void Set(int x, int y, Rgba c);    // from the top-left; outside is ignored
    void Blend(int x, int y, Rgba c);  // alpha over what is there
    void FillRect(int x, int y, int w, int h, Rgba c);
    void Frame(int x, int y, int w, int h, Rgba c);  // a one-pixel outline
    void FillCircle(float cx, float cy, float r, Rgba c);
    void Line(int x0, int y0, int x1, int y1, Rgba c);
    // Pixel art: one string per row, each character a palette entry (' ' or '.' is clear).
    void Art(int x, int y, const std::vector<std::string>& rows, const std::string& keys,
             const std::vector<Rgba>& colors, int scale = 1);
    // Digits (and '+') of a 5 x 7 font, `scale` pixels a dot, with a one-pixel outline; (x, y) is the
    // top-left of the first glyph's ink, and glyphs advance by 6 dots.
    void Glyphs(int x, int y, const std::string& text, Rgba ink, Rgba edge, int scale);
    // Writes the canvas as a PNG; false on failure.
    bool SavePng(const std::string& file) const;

private:
    int w_, h_;
    std::vector<Rgba> px_;
};

// A deterministic noise value in [0, 1) for a cell and a seed (the same on every machine).
float Noise(int x, int y, int seed);

}  // namespace make_content
