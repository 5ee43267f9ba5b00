// The progress window and its opening button.
#include "game/presentation/progress/ProgressWindow.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/input/InputListener.h"

namespace game {

void ProgressWindow::Read(engine::FieldReader& r) {
    r.Field("closeButton", closeButton);
    r.Field("InputListener", InputListener);
}

void ProgressWindow::Awake() {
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

ProgressWindow* ProgressWindow::Find(const engine::World& world) {
    return world.FindObjectOfType<ProgressWindow>(true);
}

void ProgressWindowButton::Read(engine::FieldReader& r) {
    r.Field("button", button);
}

void ProgressWindowButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    if (button)
        button->onClick.Add(*this, [this] {
            if (ProgressWindow* window = ProgressWindow::Find(world())) window->Open();
        });
}

ENGINE_COMPONENT(ProgressWindow);
ENGINE_COMPONENT(ProgressWindowButton);

}  // namespace game
