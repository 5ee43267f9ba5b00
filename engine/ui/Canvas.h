// Canvas: the root of a screen-space UI tree. It fills the screen and scales its tree from a reference
// resolution, so the same layout fits a phone-shaped and a desktop window: the scale blends the width ratio
// and the height ratio (geometrically) by `matchWidthOrHeight` (0 follows the width, 1 the height). With
// `fitReference` the scale is the smaller ratio instead, so the whole reference rectangle is on every screen:
// a layout made for portrait stays whole, centred, on a landscape one. On a screen wider than tall its
// rectangles take their landscape placements (see RectTransform).
// Canvases draw over the world in the order of their layer, then `sortingOrder`; the layers are the HUD's.
//   {"type": "Canvas", "layer": "MenuUI", "referenceResolution": [540, 960], "matchWidthOrHeight": 0.5}
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace engine {

enum class CanvasLayer { Background = 0, GameUI = 1, MenuUI = 2, OnTopUI = 3 };

class Canvas : public Component {
public:
    CanvasLayer layer = CanvasLayer::GameUI;
    int sortingOrder = 0;
    Vec2 referenceResolution{540, 960};
    float matchWidthOrHeight = 0.5f;
    bool fitReference = false;

    void Read(FieldReader& r) override;

    float scaleFactor() const { return scale_; }
    // Whether this canvas draws its own tree (a canvas under another canvas is part of that one's tree).
    bool isRoot() const;
    // Fits the canvas to the screen and lays out every rectangle below it.
    void LayOut(Vec2Int screen);
    // The canvas rectangle in its own units.
    Rect rect() const { return rect_; }

private:
    float scale_ = 1;
    Rect rect_;
};

template <>
struct EnumNames<CanvasLayer> {
    static constexpr std::pair<std::string_view, CanvasLayer> values[] = {
        {"Background", CanvasLayer::Background},
        {"GameUI", CanvasLayer::GameUI},
        {"MenuUI", CanvasLayer::MenuUI},
        {"OnTopUI", CanvasLayer::OnTopUI}};
};

// Every root canvas of the world whose object is active, in drawing order (back to front).
std::vector<Canvas*> CanvasesInDrawOrder(const World& world);

}  // namespace engine
