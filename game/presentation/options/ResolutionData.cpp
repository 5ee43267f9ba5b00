// The window sizes of the options window.
#include "game/presentation/options/ResolutionData.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace game {

void ResolutionData::Read(engine::FieldReader& r) {
    r.Field("width", width);
    r.Field("height", height);
    r.Field("labelText", labelText);
    r.Field("hasLocalizeString", hasLocalizeString);
    r.Field("local_id", local_id);
}

std::vector<ResolutionData> ResolutionsFromDisplay(const engine::Screen& screen) {
    static constexpr engine::Vec2Int kPhoneSizes[] = {{1080, 1920}, {900, 1600}, {720, 1280},
                                                      {540, 960},   {450, 800},  {360, 640}};
    // The usable area limits what add accepts. With 1920 x 1040, the phone sizes from 1080 x 1920
    // to 720 x 1280 are too tall and drop out, 540 x 960 and smaller stay, and a 1920 x 1080
    // display mode is refused as well.
    const engine::Vec2Int room = screen.usableSize();
    std::vector<ResolutionData> list;
    auto add = [&](engine::Vec2Int size) {
        if (size.x <= 0 || size.y <= 0 || size.x > room.x || size.y > room.y) return;
        // A size offered twice is listed once, at its first place.
        if (std::any_of(list.begin(), list.end(), [&](const ResolutionData& e) { return e.Is(size); })) return;
        list.push_back({size.x, size.y, std::to_string(size.x) + " x " + std::to_string(size.y), false, ""});
    };
    for (engine::Vec2Int size : kPhoneSizes) add(size);
    for (engine::Vec2Int size : screen.displayModes()) add(size);
    // The window's own size is added without the fit test, so that FindResolution can select it
    // even when the player has dragged the window to an odd size such as 700 x 1000.
    if (!screen.fullScreen()) {
        const engine::Vec2Int now = screen.size();
        if (std::none_of(list.begin(), list.end(), [&](const ResolutionData& e) { return e.Is(now); }))
            list.push_back({now.x, now.y, std::to_string(now.x) + " x " + std::to_string(now.y), false, ""});
    }
    return list;
}

}  // namespace game
