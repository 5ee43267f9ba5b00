// One entry of the options window's window-size list, and the list the display offers.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace engine {
class Screen;
}

namespace game {

struct ResolutionData {
    int width = 0;  // -1: choosing the entry changes nothing
    int height = 0;
    std::string labelText;
    bool hasLocalizeString = false;
    std::string local_id;  // the label's text key

    void Read(engine::FieldReader& r);
    bool Is(engine::Vec2Int size) const { return width == size.x && height == size.y; }
};

// Not used by the window; kept with its record.
struct RefreshRateData {
    int rate = 0;
    void Read(engine::FieldReader& r) { r.Field("rate", rate); }
};

// The window sizes the display has room for: the phone's shape (9:16) in steps, then the display's own
// modes that fit its usable area, each largest first, and the current window size when none of them is it.
std::vector<ResolutionData> ResolutionsFromDisplay(const engine::Screen& screen);

}  // namespace game
