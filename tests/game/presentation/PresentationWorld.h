// A headless game world for the presentation's tests: the foundation's world (content in a temporary folder,
// a preference store, a manual clock) with the headless presentation, clips made in code for the recording
// audio, clicks at screen points, and a relaunch that starts a new process over the same stored files.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/present/Presentation.h"
#include "tests/game/foundation/FoundationWorld.h"

namespace presentation_tests {

// The profile store with its options holder, as the boot scene has it.
inline const char* kBootScene = R"({"objects": [{"name": "Profile",
    "components": [{"type": "SaveLoadController"}],
    "children": [{"name": "Options", "components": [{"type": "OptionsSaveLoadDataHolder"}]}]}]})";

class PresentationWorld : public foundation_tests::FoundationWorld {
public:
    // `files` are written under the content folder first (path, text pairs).
    explicit PresentationWorld(std::initializer_list<std::pair<std::string, std::string>> files = {})
        : FoundationWorld(files) {
        Scene("Boot", kBootScene);
        present = std::make_unique<engine::HeadlessPresentation>(*world);
    }
    ~PresentationWorld() { Quit(); }

    // Quits, then starts a new process over the same stored files, with a fresh headless presentation.
    void Relaunch() {
        FoundationWorld::Relaunch();
        present = std::make_unique<engine::HeadlessPresentation>(*world);
    }

    // A clip that the recording audio plays (no file behind it).
    engine::AudioClip* Clip(const std::string& id, float seconds = 1) {
        auto clip = std::make_unique<engine::AudioClip>();
        clip->id = id;
        clip->length = seconds;
        return static_cast<engine::AudioClip*>(content->assets().Add(std::move(clip)));
    }
    // Reads assets from JSON text; references resolve at once.
    void Assets(const std::string& json) {
        engine::ContentProblems problems;
        content->assets().LoadText(json, "test", content.get(), problems);
        ASSERT_TRUE(problems.empty()) << problems.ToString();
    }
    void Frames(int n) { driver->Frames(n); }
    void RunFor(double seconds) { driver->RunFor(seconds); }
    // A press and release at a screen point, one frame each.
    void Click(engine::Vec2 p) {
        present->scripted->MouseMove(p);
        present->scripted->MouseDown(p);
        driver->Step();
        present->scripted->MouseUp(p);
        driver->Step();
    }
    engine::GameObject* Find(std::string_view path) const { return world->Find(path); }
    engine::RecordingAudio& audio() const { return *present->recordedAudio; }

    std::unique_ptr<engine::HeadlessPresentation> present;
};

}  // namespace presentation_tests
