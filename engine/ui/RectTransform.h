// RectTransform: the rectangle of a UI object, anchored to its parent's rectangle. Each frame the canvas lays
// its tree out: anchors are fractions of the parent's rectangle, `position` is the pivot's offset from the
// anchors' reference point and `size` is added to the span between the anchors (all in canvas units, which
// the canvas scales to the screen). The layout writes the object's local position, so the transform of a UI
// object holds screen pixels, and code that moves the transform moves `position` with it.
//   {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
//    "position": [-16, -16], "size": [120, 48]}
// A rectangle may have a second placement for screens wider than tall, under "landscape" (any of the five
// fields; the others stay as they are): the layout switches between the two whenever the screen turns, and
// what code changed in one placement (a moved position) is kept for the next time it is used.
//   {"type": "RectTransform", ..., "landscape": {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [220, 0]}}
// With "shrinkToFit" a rectangle larger than its parent is scaled down as a whole (never up) until it fits, so a
// tall window stays whole, its buttons on the screen, on a wide or squat screen; it scales around its pivot,
// which suits a centred window.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform : public Component {
public:
    // Where a rectangle goes in its parent: the five values of one placement.
    struct Placement {
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        void Read(FieldReader& r);  // the content's names: "position" and "size" for the last two
    };

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    bool shrinkToFit = false;

    void Read(FieldReader& r) override;
    // Whether the rectangle has a placement of its own for landscape screens.
    bool hasLandscape() const { return other_.has_value(); }

    // The rectangle in local canvas units, relative to the pivot (as of the last layout).
    Rect rect() const { return {-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y}; }
    Vec2 size() const { return size_; }
    // The rectangle on the screen, in pixels (the bounds of its corners when rotated).
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 point) const { return ScreenRect().Contains(point); }

    // Lays this object out inside its parent's rectangle (parentRect in the parent's local units), in its
    // landscape placement on a landscape screen.
    void LayOut(const Rect& parentRect, bool landscapeScreen = false);

private:
    Placement Current() const { return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta}; }
    void Use(const Placement& p);

    std::optional<Placement> other_;  // the placement not in use, when there are two
    bool landscape_ = false;          // the landscape placement is in use
    Vec2 size_{100, 100};
    Vec2 written_;  // the local position the last layout wrote
    bool laidOut_ = false;
};

}  // namespace engine
