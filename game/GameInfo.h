// The game's name and version, shown in the window title and the menus.
#pragma once

namespace game {

inline constexpr const char* kGameName = "Undergrid";
inline constexpr const char* kGameVersion = "0.1.0";

}  // namespace game
