// A HUD part that shows secret-room counts, as the blind challenge sees it: HideCounts makes it show "?"
// in place of every count for the rest of the scene. The HUD's counters (UnlockedRoomsCounterUIController)
// and room line (RoomInfoUI) implement it; the challenge finds them in the scene, because presentation
// builds on the run.
#pragma once

namespace game {

class IHiddenCounts {
public:
    virtual ~IHiddenCounts() = default;
    virtual void HideCounts() = 0;
};

}  // namespace game
