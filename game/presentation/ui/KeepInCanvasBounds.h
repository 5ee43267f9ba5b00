// Keeps a panel (a tooltip, a popup) inside its canvas, `padding` (canvas units) away from the edges, when
// asked. The panel's anchored position is taken as its offset from the canvas centre: centre anchors and
// pivot, under parents centred on the canvas, which may be scaled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

class KeepInCanvasBounds : public engine::Component {
public:
    engine::Vec2 padding{20, 20};
    engine::Ref<engine::RectTransform> rectTransform;  // own, taken when created
    engine::Ref<engine::Canvas> canvas;                // the canvas among the parents, taken when created

    void Read(engine::FieldReader& r) override;
    void ForceUpdateBounds() { KeepInBounds(); }
    void KeepInBounds();

protected:
    void Awake() override;
};

}  // namespace game
