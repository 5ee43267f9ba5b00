// A two-dimensional array indexed [x, y], stored flat so that a lookup is one index computation.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Math.h"

namespace game {

template <class T>
class Array2D {
public:
    Array2D() = default;
    // Negative sizes give an empty array.
    Array2D(int width, int height, const T& fill = T())
        : width_(width > 0 ? width : 0),
          height_(height > 0 ? height : 0),
          cells_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

    int GetLength(int dimension) const { return dimension == 0 ? width_ : height_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool Contains(engine::Vec2Int p) const { return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_; }

    // Unchecked: the caller makes sure the cell lies in the array.
    decltype(auto) operator()(int x, int y) { return cells_[Index(x, y)]; }
    decltype(auto) operator()(int x, int y) const { return cells_[Index(x, y)]; }
    decltype(auto) operator[](engine::Vec2Int p) { return cells_[Index(p.x, p.y)]; }
    decltype(auto) operator[](engine::Vec2Int p) const { return cells_[Index(p.x, p.y)]; }

    void Fill(const T& value) { std::fill(cells_.begin(), cells_.end(), value); }
    // The cells row by row ([x, y] at y * width + x), for loops that index the array themselves.
    const T* data() const { return cells_.data(); }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<T> cells_;
};

}  // namespace game
