// The progress window and its opening button.
#include "game/presentation/progress/ProgressWindow.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/input/InputListener.h"

namespace game {

// Opens and closes a named window by switching its game object on and off. Awake ties closing to
// the button and the input events, while a ProgressWindowButton finds its window by name and opens
// it.
void ProgressWindow::Read(engine::FieldReader& r) {
    r.Field("closeButton", closeButton);
    r.Field("InputListener", InputListener);
    r.Field("window", window);
}

void ProgressWindow::Awake() {
    // The field has the same name as its class and hides it in here, hence the game:: prefix.
    if (!InputListener) InputListener = GetComponent<game::InputListener>();
    if (closeButton) closeButton->onClick.Add(*this, [this] { Close(); });
    if (game::InputListener* input = InputListener.Get()) {
        input->OnEscape.Add(*this, [this] { Close(); });
        input->OnCancel.Add(*this, [this] { Close(); });
    }
}

void ProgressWindow::Open() {
    gameObject().SetActive(true);
}

void ProgressWindow::Close() {
    gameObject().SetActive(false);
}

ProgressWindow* ProgressWindow::Find(const engine::World& world, const std::string& name) {
    // The true asks for inactive objects too: a closed window is inactive, and its button could
    // not find it otherwise. With two windows of one name, the first found wins.
    for (ProgressWindow* found : world.FindObjectsOfType<ProgressWindow>(true))
        if (found->window == name) return found;
    return nullptr;
}

void ProgressWindowButton::Read(engine::FieldReader& r) {
    r.Field("button", button);
    r.Field("window", window);
}

void ProgressWindowButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    if (button)
        button->onClick.Add(*this, [this] {
            // Looked up at each click, so the window need not exist when the button awakes; if
            // none matches, the click does nothing.
            if (ProgressWindow* found = ProgressWindow::Find(world(), window)) found->Open();
        });
}

ENGINE_COMPONENT(ProgressWindow);
ENGINE_COMPONENT(ProgressWindowButton);

}  // namespace game
