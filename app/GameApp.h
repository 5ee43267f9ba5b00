// Start-up shared by the game's executables: finding the content, loading it, and preparing a world.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Content.h"
#include "engine/core/World.h"

namespace app {

// The content folder: "content" beside the executable when present (an installed game), else the
// source tree's folder that the build names.
std::filesystem::path FindContentFolder(const char* argv0);

// Loads the content; prints every problem and returns null when there is any.
std::unique_ptr<engine::Content> LoadContent(const std::filesystem::path& folder);

// Prepares a world with the real clock and the profile's preference store.
std::unique_ptr<engine::World> MakeWorld(engine::Content& content);

// Loads everything, builds every scene and template without starting them, prints each problem with its
// file and path; returns the process exit code.
int CheckContent(const std::filesystem::path& folder);

}  // namespace app
