// Writing a drawn sprite.
#include "scripts/make_content/Content.h"

#include "scripts/make_content/Canvas.h"

namespace make_content {

// Makes the folders an id such as "sprites/hud/Swap" needs, lists the sprite in `made`, then
// writes its PNG; the entry is added before the result of SavePng is known.
bool SaveSprite(const std::filesystem::path& content, const Canvas& canvas, const std::string& id,
                float pixelsPerUnit, std::vector<Made>& made, float pivotX, float pivotY) {
    const std::string file = id + ".png";
    std::filesystem::create_directories((content / file).parent_path());
    made.push_back({id, file, pixelsPerUnit, pivotX, pivotY});
    return canvas.SavePng((content / file).string());
}

}  // namespace make_content
