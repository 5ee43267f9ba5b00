// Start-up shared by the game's executables: finding the content, loading it, and preparing a world.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Content.h"
#include "engine/core/World.h"
#include "engine/present/Presentation.h"
#include "engine/sdl/SdlWindowDriver.h"

namespace app {

// The content folder: "content" beside the executable when present (an installed game), else the
// source tree's folder that the build names.
std::filesystem::path FindContentFolder(const char* argv0);

// Loads the content; prints every problem and returns null when there is any.
std::unique_ptr<engine::Content> LoadContent(const std::filesystem::path& folder);

// Prepares a world with the real clock and the profile's preference store.
std::unique_ptr<engine::World> MakeWorld(engine::Content& content);

// Installs the real presentation on an open window: the window's screen, renderer and input, and OpenAL
// audio (silent, with positions still kept, when there is no audio device). The world must go before the
// driver does.
engine::Presentation InstallWindowPresentation(engine::World& world, engine::SdlWindowDriver& driver);

// The window settings of the game: its title and a phone-shaped window.
engine::WindowSettings GameWindowSettings();

// Plays the game: opens the window, runs the boot scene until the window closes; returns the exit code.
int Play(engine::Content& content);

// Loads everything, builds every scene and template without starting them, prints each problem with its
// file and path; returns the process exit code.
int CheckContent(const std::filesystem::path& folder);

}  // namespace app
