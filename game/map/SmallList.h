// A list of at most N elements kept in place, for the short neighbour and exit lists of the board's inner
// loops, which would otherwise allocate a vector each time.
#pragma once

#include <array>
#include <cstddef>

namespace game {

template <class T, std::size_t N>
class SmallList {
public:
    // Callers add at most N (the four sides of a cell); a value beyond that would have no room and is dropped.
    void push_back(const T& value) {
        if (size_ < N) items_[size_++] = value;
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](std::size_t i) const { return items_[i]; }
    const T& front() const { return items_[0]; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + size_; }
    bool contains(const T& value) const {
        for (std::size_t i = 0; i < size_; ++i)
            if (items_[i] == value) return true;
        return false;
    }

private:
    std::array<T, N> items_{};
    std::size_t size_ = 0;
};

}  // namespace game
