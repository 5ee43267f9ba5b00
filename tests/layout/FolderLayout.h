// The project's layout rules, checked on a source tree: every folder of app/, engine/ and game/ that holds
// sources has a README.md whose "May include:" paragraph lists, in backticks, the folders its code may
// include (a listed folder allows its subfolders too); no include reaches a folder not listed; and no
// include cycle joins two folders, neither between single folders nor between the areas they belong to
// (game/<area>, engine/<piece>, app).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layout {

// Every broken rule of the tree under `root`, one readable line each; empty when the layout is sound.
std::vector<std::string> CheckFolderLayout(const std::filesystem::path& root);

}  // namespace layout
