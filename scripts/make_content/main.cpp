// The content script: draws the game's first sprites with code and synthesises its first sounds, then writes
// their asset files (assets/sprites/Sprites.json, assets/sounds/Sounds.json). Usage: make_content CONTENT_DIR
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "scripts/make_content/Content.h"

namespace {

// Builds one JSON array with an entry for each item of `made`, in the order of the list, and
// writes it over any earlier file. The result is false when the file could not be opened; an empty
// list still gives a valid file holding [].
bool WriteAssets(const std::filesystem::path& file, const std::vector<make_content::Made>& made,
                 const char* type) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& m : made) {
        nlohmann::ordered_json a;
        a["type"] = type;
        a["id"] = m.id;
        // `type` is wrapped in a string so that == compares the text and not two pointers.
        a[std::string(type) == "Sprite" ? "image" : "file"] = m.file;
        if (m.pixelsPerUnit > 0) a["pixelsPerUnit"] = m.pixelsPerUnit;
        // 0.5 is exact in a float, so the test is reliable: a pivot of (0.5, 0.5) is left out,
        // while (0.5, 0) is written in full.
        if (m.pivotX != 0.5f || m.pivotY != 0.5f) a["pivot"] = {m.pivotX, m.pivotY};
        list.push_back(a);
    }
    // An ofstream creates no folders, so this has to come before the open.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream json(file);
    json << list.dump(2) << "\n";
    return static_cast<bool>(json);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CONTENT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path content = argv[1];
    std::vector<make_content::Made> sprites, sounds;
    // The || chain stops at the first step that returns false; the asset lists are then not
    // written, but files that earlier steps saved stay on disk.
    if (!make_content::MakeSprites(content, sprites) || !make_content::MakeBoardContent(content, sprites) ||
        !make_content::MakeItemSprites(content, sprites) || !make_content::MakePassiveItemSprites(content, sprites) ||
        !make_content::MakeHudSprites(content, sprites) || !make_content::MakeAchievementSprites(content, sprites) ||
        !make_content::MakeBookContent(content, sprites) || !make_content::MakeTutorialContent(content, sprites) ||
        !make_content::MakeMetaWindowSprites(content, sprites) ||
        !make_content::MakeMenuSprites(content, sprites) ||
        !make_content::MakeSounds(content, sounds)) {
        std::fprintf(stderr, "make_content: cannot write into %s\n", content.string().c_str());
        return 1;
    }
    if (!WriteAssets(content / "assets/sprites/Sprites.json", sprites, "Sprite") ||
        !WriteAssets(content / "assets/sounds/Sounds.json", sounds, "AudioClip"))
        return 1;
    std::printf("make_content: %zu sprites and %zu sounds in %s\n", sprites.size(), sounds.size(),
                content.string().c_str());
    return 0;
}
