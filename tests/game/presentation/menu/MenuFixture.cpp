// The shipped game up to its main menu.
#include "tests/game/presentation/menu/MenuFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/wallet/DailyLoginWindow.h"

namespace presentation_tests {

// Loads the content once per fixture, then launches the game and works it with scripted input,
// stepping the driver after each change so the game sees it. Launch() comes before the other
// helpers, which use the running world. The query methods turn a missing screen, selection or
// scene into a fixed string, so tests can compare without null checks.
MenuFixture::MenuFixture() {
    content.Load();
}

void MenuFixture::Launch(bool skipIntro) {
    // The flag is static and outlives a fixture, so it is set on each launch; true makes the
    // window count as already tried.
    game::DailyLoginWindow::triedOpenWindow = !dailyLogin;  // a new process; the window only where asked for
    StartProcess(launchTime, gameServices);
    world->LoadSceneNow("Boot");
    driver->Frames(2);  // the boot scene starts and the intro loads
    if (!skipIntro) return;
    Press(engine::Key::Space);
    driver->RunUntil([this] { return SceneName() == "MainMenu"; }, 10);
    driver->Step();
}

void MenuFixture::Press(engine::Key key) {
    present->scripted->KeyDown(key);
    driver->Step();
    present->scripted->KeyUp(key);
    driver->Step();
}

void MenuFixture::Click(const std::string& path) {
    engine::GameObject* o = Find(path);
    // An unknown path clicks nothing and reports nothing; the test notices it through its next
    // expectation.
    if (!o) return;
    const engine::Rect r = o->GetComponent<engine::RectTransform>()->ScreenRect();
    // A rectangle at x 100 with width 40 is clicked at x 120.
    const engine::Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
    present->scripted->MouseMove(at);
    present->scripted->MouseDown(at);
    driver->Step();
    present->scripted->MouseUp(at);
    driver->Step();
}

std::string MenuFixture::Screen() const {
    const game::MainMenuUIController* menu = game::MainMenuUIController::Instance;
    if (!menu || !menu->current) return "none";
    return std::string(engine::EnumName(menu->current->type));
}

std::string MenuFixture::Selected() const {
    const engine::GameObject* o = present->events->currentSelectedGameObject();
    if (!o) return "none";
    const std::string path = o->Path();
    const std::string prefix = "Menu/";
    // "Menu/Main/Buttons/NewRun" becomes "Main/Buttons/NewRun"; a path outside the menu is
    // returned whole.
    return path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
}

std::string MenuFixture::SceneName() const {
    return world->activeScene() ? world->activeScene()->name() : "";
}

}  // namespace presentation_tests
