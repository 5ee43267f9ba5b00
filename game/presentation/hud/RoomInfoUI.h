// The HUD line naming the room under the cursor, with the found/total count of a secret kind ("?/?" while
// the room information is hidden).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/board/effects/IRoomInfoPanel.h"
#include "game/run/challenges/IHiddenCounts.h"

namespace game {

class RoomInfoUI : public engine::Component, public IRoomInfoPanel, public IHiddenCounts {
public:
    engine::Ref<engine::Text> text;  // among its children when not set
    bool isHidden = false;

    void Read(engine::FieldReader& r) override;

    void UpdateText(const RoomType* kind, int curentCount, int maxCount) override;
    void HideCounts() override { isHidden = true; }

protected:
    void Awake() override;
};

}  // namespace game
