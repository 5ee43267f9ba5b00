// What the content script makes: sprites and sounds under a content folder, with their asset files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace make_content {

struct Made {
    std::string id;    // asset id
    std::string file;  // path under the content folder
    float pixelsPerUnit = 0;
    float pivotX = 0.5f, pivotY = 0.5f;  // a sprite's pivot, from its bottom-left (written when not centred)
};

class Canvas;

// Writes a canvas as the sprite `id` (its PNG at "<id>.png" under the content folder, folders made as
// needed) and lists it with its pivot; false when the file cannot be written.
bool SaveSprite(const std::filesystem::path& content, const Canvas& canvas, const std::string& id,
                float pixelsPerUnit, std::vector<Made>& made, float pivotX = 0.5f, float pivotY = 0.5f);

// Draws every sprite into content/sprites/ and lists them; false when a file cannot be written.
bool MakeSprites(const std::filesystem::path& content, std::vector<Made>& made);
// Draws the board's room views, tip markers and particles (sprites and templates) and lists the sprites.
bool MakeBoardContent(const std::filesystem::path& content, std::vector<Made>& made);
// Draws the items' pictures, the tools' cursors and the board's effects.
bool MakeItemSprites(const std::filesystem::path& content, std::vector<Made>& made);
// Draws the passive items' and the wands' pictures.
bool MakePassiveItemSprites(const std::filesystem::path& content, std::vector<Made>& made);
// Draws the HUD's charge badges, swap arrows and eraser.
bool MakeHudSprites(const std::filesystem::path& content, std::vector<Made>& made);
// Draws the achievements' medallions and the wallet's currencies.
bool MakeAchievementSprites(const std::filesystem::path& content, std::vector<Made>& made);
// Draws the book's pictures and icons and writes its pages, its view and the room kinds' page map.
bool MakeBookContent(const std::filesystem::path& content, std::vector<Made>& made);
// Draws the speakers' portraits and the tutorial's hint, and writes the tutorial's hand-made levels.
bool MakeTutorialContent(const std::filesystem::path& content, std::vector<Made>& made);
// Draws the wallet windows' pictures: the revive window's medic, the item box, the calendar, a check mark.
bool MakeMetaWindowSprites(const std::filesystem::path& content, std::vector<Made>& made);
// Draws the main menu's mote, the intro's lantern, the options window's box, check mark and knob, and the
// back hints for keys and gamepads.
bool MakeMenuSprites(const std::filesystem::path& content, std::vector<Made>& made);
// Synthesises every sound into content/sounds/ and lists them.
bool MakeSounds(const std::filesystem::path& content, std::vector<Made>& made);

}  // namespace make_content
