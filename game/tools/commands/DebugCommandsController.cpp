// The developer command host: keys, the list window and screenshots.
#include "game/tools/commands/DebugCommandsController.h"

#include "engine/core/Clock.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/presentation/hud/GameUIController.h"
#include "game/tools/commands/DebugCommand.h"

namespace game {

// Keeps a single command host, polls its keys each frame, shows the list of commands and saves
// screenshots. Awake settles which instance stays; Start then gathers the child commands and
// creates the list window, which is created again after each scene load. Update handles the
// screenshot key in both modes, but looks at the commands only when `Screenshots_Only_Mode` is
// off.
void DebugCommandsController::Read(engine::FieldReader& r) {
    r.Field("debugTextCommandsPrefab", debugTextCommandsPrefab);
    r.Field("enableScreenshots", enableScreenshots);
    r.Field("Screenshots_Only_Mode", Screenshots_Only_Mode);
    r.Field("screenshotKey", screenshotKey);
}

void DebugCommandsController::Awake() {
    // The first host wins: a later one destroys its own object and leaves Instance alone.
    if (Instance && Instance != this) {
        world().Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void DebugCommandsController::OnDestroy() {
    // The test keeps a destroyed duplicate from clearing the entry of the host that stays.
    if (Instance == this) Instance = nullptr;
}

void DebugCommandsController::Start() {
    // A duplicate that still gets here must not gather commands or subscribe. In screenshots-only
    // mode the rest is not needed either, as Update then runs no commands.
    if (Instance != this || Screenshots_Only_Mode) return;
    world().DontDestroyOnLoad(&gameObject());
    commands.clear();
    for (DebugCommand* command : gameObject().GetComponentsInChildren<DebugCommand>(true))
        commands.emplace_back(command);
    CreateDebugWindow(false);
    // The window hangs under an object found in the current scene, so each load needs a new one,
    // placed by whether that scene has the game UI.
    world().sceneLoaded.Add(*this, [this](const std::string&) { CreateDebugWindow(isGame()); });
}

bool DebugCommandsController::isGame() const {
    return world().FindObjectOfType<GameUIController>(true) != nullptr;
}

std::vector<std::string> DebugCommandsController::CommandLines() const {
    std::vector<std::string> lines;
    // The screenshot key belongs to the host and not to a command, so its line is added
    // separately.
    if (enableScreenshots) lines.push_back("Take ScreenShot: " + std::string(engine::KeyName(screenshotKey)));
    for (const auto& command : commands)
        if (command) lines.push_back(command->GetString());
    return lines;
}

void DebugCommandsController::CreateDebugWindow(bool inGame) {
    const engine::Template* window = debugTextCommandsPrefab.Get();
    if (!window) return;
    engine::GameObject* parent = nullptr;
    // A game scene uses the HUD's top holder, and other scenes use a canvas found in the world.
    // With no parent, no window is created.
    if (inGame) {
        auto* hud = world().FindObjectOfType<GameUIController>(true);
        parent = hud ? hud->OnTopUI_Holder.Get() : nullptr;
    } else if (auto* canvas = world().FindObjectOfType<engine::Canvas>(true)) {
        parent = &canvas->gameObject();
    }
    if (!parent) return;
    engine::GameObject* created = world().Instantiate(*window, parent);
    if (!created) return;
    textWindow = created;
    std::string text;
    // The line break goes before each line but the first, so "A" and "B" give two lines with no
    // empty one at the end.
    for (const std::string& line : CommandLines()) text += (text.empty() ? "" : "\n") + line;
    if (auto* label = created->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
    // Starts hidden in a game scene and visible elsewhere.
    created->SetActive(!inGame);
}

std::filesystem::path DebugCommandsController::ScreenshotFile() const {
    const engine::Clock* clock = world().Service<engine::Clock>();
    const engine::PreferenceStore* store = world().Service<engine::PreferenceStore>();
    const engine::DateTime now = clock ? clock->UtcNow() : engine::DateTime{};
    const int offset = clock ? clock->LocalOffsetMinutes(now) : 0;
    // The folder sits beside the preference file: a store at data/prefs gives data/Screenshots.
    // Without a store the default folder takes its place.
    const std::filesystem::path folder =
        (store ? store->filePath().parent_path() : engine::PreferenceStore::DefaultFolder()) / "Screenshots";
    return folder / ("Screenshot_" + engine::FormatStamp(now, offset) + ".png");
}

void DebugCommandsController::TakeScreenshot() {
    auto* render = world().Service<engine::RenderSystem>();
    if (!render) return;
    const std::filesystem::path file = ScreenshotFile();
    // With an error code passed in, a file system failure is reported there instead of being
    // thrown into the frame update.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    render->RequestScreenshot(file);
    engine::Log::Info("Scrrenshot taken");
}

void DebugCommandsController::Update() {
    const engine::Input* input = world().Service<engine::Input>();
    if (!input) return;
    // Handled before the mode test below, so screenshots work in both modes.
    if (input->GetKeyDown(screenshotKey)) TakeScreenshot();
    if (Screenshots_Only_Mode) return;
    // The pressed ones first, then their actions: an action may change the list's owners (a new level
    // destroys objects, not commands). Most frames nothing is pressed and nothing is copied.
    std::vector<engine::Ref<DebugCommand>> pressed;
    for (const auto& command : commands)
        if (command && command->KeyToPress != engine::Key::None && input->GetKeyDown(command->KeyToPress))
            pressed.push_back(command);
    // Tested again because an earlier action in this loop may have destroyed the command since it
    // was collected.
    for (const auto& command : pressed)
        if (command) command->RequestAction(this);
}

ENGINE_COMPONENT(DebugCommandsController);

}  // namespace game
