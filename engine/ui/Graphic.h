// Graphic: the base of UI components that draw (images, texts). A graphic with `raycastTarget` is what the
// pointer hits: the event system sends pointer events to the topmost one under the pointer.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class AssetDatabase;
class RectTransform;
class RenderBackend;

struct UiPainter {
    RenderBackend& backend;
    const AssetDatabase* assets = nullptr;
    float alpha = 1;  // the canvas groups' alpha
};

class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;
    Color stateTint;  // set by a selectable that shows its state through this graphic

    RectTransform* rectTransform() const;
    // Whether the graphic counts for pointer hits at a screen point now.
    bool HitTest(Vec2 screenPoint) const;
    virtual void Draw(UiPainter& painter) = 0;

protected:
    void ReadGraphic(FieldReader& r);
};

}  // namespace engine
