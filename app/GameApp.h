// Start-up shared by the game's executables: finding the content, loading it, and preparing a world.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/World.h"
#include "engine/present/Presentation.h"
#include "app/StartupClock.h"
#include "engine/sdl/SdlWindowDriver.h"

namespace engine {
class DataFolderLock;
}

namespace app {

// The game's exit codes (its usage text lists them).
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;  // the content has problems, or the window cannot open
constexpr int kExitUsage = 2;
constexpr int kExitAlreadyRunning = 3;

// Readies the process: a write past the file-size limit fails with an error that the store reports and
// survives, instead of a signal that ends the game.
void PrepareProcess();

// In the sanitizer build: keeps every library loaded so far loaded until the process ends. The graphics
// driver that the window loads is otherwise unloaded when the window closes, and the leak report at exit
// could not name it, so no suppression of a third-party library could match its leaks.
void KeepLoadedLibrariesForLeakReports();

// Whether this copy may play on the data folder: false, with a plain message, when another copy of the game
// holds its lock. When the lock cannot be taken at all (a read-only folder, say) the game plays on and says
// so; its saves report their own failures.
bool MayUseDataFolder(const engine::DataFolderLock& lock);

// The content folder: "content" beside the executable when present (an installed game), else the
// source tree's folder that the build names.
std::filesystem::path FindContentFolder(const char* argv0);

// Whether this build reads the content marked "developerOnly" (a developer build) or leaves it out.
engine::Content::Developer DeveloperContent();

// Loads the content; prints every problem and returns null when there is any.
std::unique_ptr<engine::Content> LoadContent(const std::filesystem::path& folder);

// Prepares a world with the real clock, the profile's preference store, the ad service (which has no ad
// network to offer ads from) and the game's local game services, the last two stores in `dataFolder`.
std::unique_ptr<engine::World> MakeWorld(engine::Content& content,
                                         const std::filesystem::path& dataFolder = engine::PreferenceStore::DefaultFolder());

// Installs the real presentation on an open window: the window's screen, renderer and input, and OpenAL
// audio (silent, with positions still kept, when there is no audio device). The world must go before the
// driver does.
engine::Presentation InstallWindowPresentation(engine::World& world, engine::SdlWindowDriver& driver);

// The window settings of the game: its title and a phone-shaped window, the largest that fits the display.
engine::WindowSettings GameWindowSettings();

// Whether the content offers a language of this device code ("ru") or asset id ("Language_Russian").
bool OffersLanguage(const engine::Content& content, const std::string& code);
// The languages offered, as "en (English), ru (Русский)".
std::string LanguageList(const engine::Content& content);

// The Names of the challenges the content offers, in menu order.
std::vector<std::string> ChallengeNames(const engine::Content& content);

// What the command line asks of a game session.
struct PlayOptions {
    std::string language;    // a language code to play in and to keep for later starts; empty: as saved
    std::string firstScene;  // a scene the boot scene opens in place of its own (the tutorial, practice)
    std::string challenge;   // the Name of a challenge whose new run replaces the saved run; empty: none
};

// Plays the game: opens the window, runs the boot scene until the window closes; returns the exit code.
// The options say where to start and in which language. With a start-up clock, the steps to the first drawn
// frame are logged in one line once it is shown.
int Play(engine::Content& content, const PlayOptions& options = {}, StartupClock* startup = nullptr);

// Makes the boot scene's scene loaders that load on start open `scene` instead; false when there is none.
bool OpenFirstScene(engine::World& world, const std::string& scene);

// Loads everything, builds every scene and template without starting them, prints each problem with its
// file and path; returns the process exit code.
int CheckContent(const std::filesystem::path& folder);

}  // namespace app
