// The wallet's menu windows in a small scene.
#include "tests/game/meta/MetaWindowFixture.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "game/presentation/wallet/DailyLoginWindow.h"

namespace meta_tests {

namespace {

// The boot scene's profile store and languages (read from the shipped scene, so they stay the game's).
nlohmann::json BootObjects() {
    // A missing or malformed scene file makes parse throw, so the fixture's constructor fails
    // instead of building a scene without a profile store.
    std::ifstream file(std::string(UG_CONTENT_DIR) + "/scenes/Boot.json");
    const nlohmann::json boot = nlohmann::json::parse(file);
    nlohmann::json objects = nlohmann::json::array();
    for (const auto& o : boot["objects"])
        if (o["name"] == "Profile" || o["name"] == "Localization") objects.push_back(o);
    return objects;
}

// The strings are spliced into the JSON unescaped, so they must hold no quotes or backslashes.
// Anchors and pivot sit at the top left, so x counts from the left edge: at x 10 a counter of
// width 130 ends at 140, and the next starts at 150.
nlohmann::json Counter(const char* currency, const char* sprite, float x) {
    return nlohmann::json::parse(R"({"template": "ui/CurrencyCounter", "name": ")" + std::string(currency) +
                                 R"(", "overrides": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
         "position": [)" + std::to_string(x) + R"(, -10], "size": [130, 36]},
        {"type": "CurencyUICounter", "currency": ")" + currency + R"("},
        {"type": "Image", "object": "Icon", "sprite": ")" + sprite + R"("}]})");
}

}  // namespace

MetaWindowFixture::MetaWindowFixture(const std::string& window) {
    content.Load();
    nlohmann::json objects = BootObjects();
    nlohmann::json windows = nlohmann::json::parse(R"({"name": "Windows",
        "components": [{"type": "Canvas"}, {"type": "MainMobileGameUIManager"}], "children": []})");
    windows["children"].push_back(Counter("money", "sprites/ui/Money", 10));
    windows["children"].push_back(Counter("reviveTockens", "sprites/ui/ReviveToken", 150));
    windows["children"].push_back(Counter("itemBoxes", "sprites/ui/ItemBox", 290));
    // The window opens once the profile has started, as a menu scene comes after the boot scene.
    if (!window.empty())
        windows["children"].push_back({{"template", window}, {"name", "Window"}, {"active", false}});
    objects.push_back(windows);
    content.AddScene("MetaWindows", nlohmann::json{{"objects", objects}}.dump());
}

// The flag is static and outlives the simulated process, so a Relaunch could otherwise inherit it.
// The first step runs the scene with the window still inactive, the second runs it opened.
void MetaWindowFixture::Launch(engine::DateTime now) {
    game::DailyLoginWindow::triedOpenWindow = false;  // a new process
    StartProcess(now);
    world->LoadSceneNow("MetaWindows");
    driver->Step();
    // Without a window template nothing is found here, and the scene simply runs a second frame.
    if (engine::GameObject* w = Window()) w->SetActive(true);
    driver->Step();
}

// Runs whole frames, so it can overshoot the end by part of one; zero or a negative time runs
// none. The game time must be advancing for the loop to end.
void MetaWindowFixture::Run(double seconds) {
    const double end = world->time().time + seconds;
    while (world->time().time < end) driver->Step();
}

engine::GameObject* MetaWindowFixture::Window() const {
    return world->Find("Windows/Window");
}

int MetaWindowFixture::Wallet(game::MainCurencyController::CurencyType type) const {
    return game::MainCurencyController::Instance->GetCurency(type);
}

void MetaWindowFixture::Give(int count, game::MainCurencyController::CurencyType type) const {
    // Instance is dereferenced unchecked, so this and Wallet() are for use after Launch().
    game::MainCurencyController::Instance->AddCurency(count, type);
}

}  // namespace meta_tests
