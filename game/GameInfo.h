// The game's name and version, shown in the window title and the menus, and whether this build carries the
// developer tools.
#pragma once

namespace game {

inline constexpr const char* kGameName = "Undergrid";
inline constexpr const char* kGameVersion = "0.1.0";

// True in a developer build (the developer tools and cheats of game/tools are compiled in, and the content
// marked "developerOnly" is read); false in the release build that players get.
bool DeveloperToolsBuilt();

}  // namespace game
