// A content folder for the presentation tests: solid-colour sprites, a tile, a sprite set for texts and
// scenes given as JSON, loaded into a world with the headless presentation (or a given renderer).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Content.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/present/Presentation.h"
#include "tests/support/TempFolder.h"

namespace engine_tests {

// Writes a PNG of one colour (needs no display).
void WriteSolidPng(const std::filesystem::path& file, int width, int height, engine::Color color);
// Writes a mono 16-bit WAV of a sine tone at 48000 Hz.
void WriteToneWav(const std::filesystem::path& file, float seconds, float hertz = 440);

class PresentationFixture {
public:
    // Sprites (32 x 32, 32 pixels per unit): "sprites/Red", "sprites/Green", "sprites/Blue", "sprites/White",
    // "sprites/Yellow" (text sprite 0); the tile "tiles/Blue"; the clip "sounds/Tone" (1 s); the key actions
    // "UICancel", "Next_Page" and the UI's moves and submit (arrows, return, the gamepad's cross and south).
    PresentationFixture();

    // Loads the content with one more scene and builds it in a fresh world with the headless presentation.
    void Load(const std::string& sceneJson, std::shared_ptr<engine::RenderBackend> renderer = nullptr,
              engine::Vec2Int screen = {320, 320});
    void Step(int frames = 1) { driver->Frames(frames); }
    engine::GameObject* Find(std::string_view path) const { return world->Find(path); }

    testing_support::TempFolder folder;
    std::unique_ptr<engine::Content> content;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::HeadlessPresentation> present;
    std::unique_ptr<engine::HeadlessDriver> driver;
};

}  // namespace engine_tests
