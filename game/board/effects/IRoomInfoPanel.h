// The HUD's room information as the board's hover highlight sees it. RoomInfoUI implements it; the highlight
// finds it in the scene when it starts.
#pragma once

namespace game {

class RoomType;

class IRoomInfoPanel {
public:
    virtual ~IRoomInfoPanel() = default;

    // Names a kind of room with its found and total counts (-1, -1: no count); no kind clears the panel.
    virtual void UpdateText(const RoomType* kind, int curentCount, int maxCount) = 0;
};

}  // namespace game
