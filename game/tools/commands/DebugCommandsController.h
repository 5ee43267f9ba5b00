// DebugCommandsController: the developer command host, kept for the whole application run. It binds the
// commands among its children to their keys, lists them in an on-screen window (hidden in a level, where the
// "Show/Hide Debug Commands Window" command shows it; shown in a menu), and saves a screenshot on
// `screenshotKey` into the data folder's "Screenshots" folder as "Screenshot_yyyy-MM-dd_HH-mm-ss.png" (local
// time). In `Screenshots_Only_Mode` it only takes screenshots and stays with its scene. The first host wins; a
// later copy removes its object.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/input/Key.h"

namespace game {

class DebugCommand;

class DebugCommandsController : public engine::Component {
public:
    static inline DebugCommandsController* Instance = nullptr;

    std::vector<engine::Ref<DebugCommand>> commands;  // every command among the children, in child order
    engine::TemplateRef debugTextCommandsPrefab;      // the list window; its first text holds the lines
    engine::Ref<engine::GameObject> textWindow;       // the current list window
    bool enableScreenshots = true;                    // list the screenshot key first
    bool Screenshots_Only_Mode = false;
    engine::Key screenshotKey = engine::Key::F12;

    void Read(engine::FieldReader& r) override;

    // A new list window for the loaded scene: under the HUD's top layer, hidden, in a level (`isGame`);
    // under the scene's first canvas, shown, elsewhere.
    void CreateDebugWindow(bool isGame);
    // Whether the loaded scene has a HUD root.
    bool isGame() const;
    // The lines of the list window.
    std::vector<std::string> CommandLines() const;
    // Where the screenshot key saves a picture taken at this moment.
    std::filesystem::path ScreenshotFile() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TakeScreenshot();
};

}  // namespace game
