// The shipped windows in a small headless scene: the profile store and localization as the boot scene has
// them, the player, and a canvas holding the window under test; clicks at screen points (y up).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Content.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/World.h"
#include "engine/present/Presentation.h"
#include "engine/ui/RectTransform.h"
#include "game/run/items/Item.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"
#include "tests/support/TempFolder.h"

namespace presentation_tests {

class WindowFixture {
public:
    // `window`: the template of the window, placed at "Canvas/Window"; `extra`: more objects of the scene.
    explicit WindowFixture(const std::string& window, const std::string& extra = "") {
        EXPECT_TRUE(content.Load().empty()) << content.problems().ToString();
        world.SetService(std::make_shared<engine::PreferenceStore>(folder.path()));
        content.AddScene("WindowTest", R"({"objects": [
          {"name": "Profile", "components": [{"type": "SaveLoadController"}],
           "children": [{"name": "Options", "components": [{"type": "OptionsSaveLoadDataHolder"}]},
                        {"name": "GameSave", "components": [{"type": "GameLevelSaveLoadController"}]}]},
          {"name": "Localization", "components": [{"type": "MainLocalizationController",
             "default_LocalizationData": "Language_English", "all_languages": ["Language_English"]}]},
          {"template": "player/Player", "name": "Player"}, {"name": "Offers"},
          {"name": "Canvas", "components": [{"type": "Canvas"}],
           "children": [{"template": ")" + window +
                                           R"(", "name": "Window"}]})" + (extra.empty() ? "" : ", " + extra) +
                                           "]}");
        world.LoadSceneNow("WindowTest");
        driver.Step();
    }
    ~WindowFixture() { world.Shutdown(); }

    // A fresh copy of an item template, as pools and shops hand them out.
    game::Item* NewItem(const std::string& name) {
        return world.Instantiate<game::Item>(*content.FindTemplate("items/" + name), world.Find("Offers"));
    }
    game::PlayerItemsController& Inventory() const { return *game::Player::instance->itemsController; }
    void Click(engine::Vec2 p) {
        present.scripted->MouseMove(p);
        present.scripted->MouseDown(p);
        driver.Step();
        present.scripted->MouseUp(p);
        driver.Step();
    }
    // The centre of an object's rectangle on the screen.
    static engine::Vec2 Centre(engine::GameObject& o) {
        const engine::Rect r = o.GetComponent<engine::RectTransform>()->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    engine::GameObject* Find(std::string_view path) const { return world.Find(path); }

    testing_support::TempFolder folder;
    engine::Content content{UG_CONTENT_DIR};
    engine::World world{content};
    engine::HeadlessPresentation present{world};
    engine::HeadlessDriver driver{world};
};

}  // namespace presentation_tests
