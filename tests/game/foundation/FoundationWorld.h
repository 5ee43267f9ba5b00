// A headless game world for the foundation's tests: content in a temporary folder, a preference store on
// disk, a manual clock, and a relaunch that starts a new world over the same stored files.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Content.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/World.h"
#include "tests/support/TempFolder.h"

namespace foundation_tests {

class FoundationWorld {
public:
    // `files` are written under the content folder first (path, text pairs).
    explicit FoundationWorld(std::initializer_list<std::pair<std::string, std::string>> files = {}) {
        folder.Write("content/project.json", R"({"bootScene": "Boot"})");
        for (auto& [path, text] : files) folder.Write("content/" + path, text);
        content = std::make_unique<engine::Content>(folder.path() / "content");
        content->Load();
        Launch();
    }
    ~FoundationWorld() { Quit(); }

    // Adds a scene; it is loaded with Load() or Boot().
    void Scene(const std::string& name, const std::string& json) { content->AddScene(name, json); }
    // Loads a scene at once (the boot scene by default), as the game does at start.
    void Load(const std::string& name = "Boot") { world->LoadSceneNow(name); }
    // One frame, which runs at least one physics step.
    void Frame() { driver->Step(0.021f); }

    // Ends the process as the game does: the world shuts down and everything is destroyed.
    void Quit() {
        if (world) world->Shutdown();
        driver.reset();
        world.reset();
    }
    // Quits, then starts a new process: a new preference store reads the same file from disk.
    void Relaunch() {
        Quit();
        Launch();
    }

    // Counts the flushes of the preference store (each is one write of the file).
    int writes = 0;

    testing_support::TempFolder folder;
    std::unique_ptr<engine::Content> content;
    std::shared_ptr<engine::PreferenceStore> prefs;
    std::shared_ptr<engine::ManualClock> clock;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::HeadlessDriver> driver;

private:
    void Launch() {
        prefs = std::make_shared<engine::PreferenceStore>(folder.path() / "prefs");
        prefs->beforeRenameHook = [this] {
            ++writes;
            return true;
        };
        clock = std::make_shared<engine::ManualClock>(engine::FromCalendar(2026, 3, 14, 9, 30));
        world = std::make_unique<engine::World>(*content);
        world->SetService<engine::PreferenceStore>(prefs);
        world->SetService<engine::Clock>(clock);
        driver = std::make_unique<engine::HeadlessDriver>(*world);
    }
};

}  // namespace foundation_tests
