// The presentation tests' content and world.
#include "tests/engine/support/PresentationFixture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <vector>

namespace engine_tests {

// Writes a small content folder to disk and builds a running world on top of it for the
// presentation tests. The fixture's constructor makes the files, with images and sound generated
// here by the two writers; Load then adds the test's scene and creates content, world,
// presentation and driver in that order. Load has to come before a test uses any of those four.
void WriteSolidPng(const std::filesystem::path& file, int width, int height, engine::Color c) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // Channels run from 0 to 1 and the cast cuts off the fraction, so 0.5 becomes 127.
    SDL_FillRect(s, nullptr,
                 SDL_MapRGBA(s->format, static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
                             static_cast<Uint8>(c.b * 255), static_cast<Uint8>(c.a * 255)));
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// Writes a mono sine wave of 16-bit samples at 48000 a second; one second makes 48000 of them.
void WriteToneWav(const std::filesystem::path& file, float seconds, float hertz) {
    std::filesystem::create_directories(file.parent_path());
    // When writing, libsndfile takes rate, channels and format from this struct, so they are
    // filled in before sf_open.
    SF_INFO info{};
    info.samplerate = 48000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(file.string().c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr);
    std::vector<float> samples(static_cast<size_t>(seconds * 48000));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * std::sin(2 * 3.14159265f * hertz * static_cast<float>(i) / 48000.0f);
    // With one channel a frame is a single sample, so the vector's size is also the frame count.
    sf_writef_float(f, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(f);
}

// Puts files in the folder and loads nothing, so a test can still add content of its own before
// calling Load.
PresentationFixture::PresentationFixture() {
    folder.Write("project.json", R"({"bootScene": "Boot"})");
    folder.Write("scenes/Boot.json", R"({"objects": []})");
    const std::pair<const char*, engine::Color> colours[] = {{"Red", {1, 0, 0, 1}},
                                                             {"Green", {0, 1, 0, 1}},
                                                             {"Blue", {0, 0, 1, 1}},
                                                             {"White", {1, 1, 1, 1}},
                                                             {"Yellow", {1, 1, 0, 1}}};
    std::string sprites = "[";
    for (auto& [name, colour] : colours) {
        WriteSolidPng(folder.path() / "sprites" / (std::string(name) + ".png"), 32, 32, colour);
        // The text holds just the opening bracket before the first sprite, so the comma goes in
        // from the second one on.
        if (sprites.size() > 1) sprites += ",";
        sprites += std::string(R"({"type": "Sprite", "id": "sprites/)") + name + R"(", "image": "sprites/)" +
                   name + ".png\"}";
    }
    folder.Write("assets/sprites.json", sprites + "]");
    // The tile and the text sprite set refer to sprites by the ids made in the loop above, so
    // those colours have to stay in the list.
    folder.Write("assets/tiles.json", R"({"type": "Tile", "id": "tiles/Blue", "sprite": "sprites/Blue"})");
    folder.Write("assets/text.json",
                 R"({"type": "TextSpriteSet", "id": "text/Sprites", "sprites": ["sprites/Yellow"]})");
    WriteToneWav(folder.path() / "sounds/tone.wav", 1.0f);
    folder.Write("assets/sounds.json",
                 R"({"type": "AudioClip", "id": "sounds/Tone", "file": "sounds/tone.wav"})");
    // The UI tests' keys work through these bindings: Return and GamepadSouth both submit, and the
    // D-pad moves up and down but not sideways.
    folder.Write("assets/input.json", R"({"type": "InputActionMap", "id": "input/Actions", "actions": [
        {"name": "UICancel", "keys": ["Escape", "Backspace"]}, {"name": "Next_Page", "keys": ["RightArrow"]},
        {"name": "UI_Up", "keys": ["UpArrow", "GamepadDpadUp"]}, {"name": "UI_Down", "keys": ["DownArrow", "GamepadDpadDown"]},
        {"name": "UI_Left", "keys": ["LeftArrow"]}, {"name": "UI_Right", "keys": ["RightArrow"]},
        {"name": "UI_Submit", "keys": ["Return", "GamepadSouth"]},
        {"name": "Alt", "keys": ["F", "GamepadNorth"], "mouseButtons": [1]}]})");
}

void PresentationFixture::Load(const std::string& sceneJson, std::shared_ptr<engine::RenderBackend> renderer,
                               engine::Vec2Int screen) {
    // The scene file has to be in the folder before Content loads it.
    folder.Write("scenes/Test.json", sceneJson);
    content = std::make_unique<engine::Content>(folder.path());
    const engine::ContentProblems& problems = content->Load();
    // A content problem ends Load here, before the world is made, and prints what was wrong.
    ASSERT_TRUE(problems.empty()) << problems.ToString();
    world = std::make_unique<engine::World>(*content);
    present = std::make_unique<engine::HeadlessPresentation>(*world, std::move(renderer), screen);
    driver = std::make_unique<engine::HeadlessDriver>(*world);
    // The presentation and the driver are already attached to the world when the scene's objects
    // are created.
    ASSERT_TRUE(world->LoadSceneNow("Test"));
}

}  // namespace engine_tests
