// The book's buttons.
#include "game/presentation/book/BookButton.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace game {

// Turns a click on the Button beside it into a call on the main book. The book is looked up at
// each press, so a button still works after a newer main book has replaced the older one.
void BookButton::Read(engine::FieldReader& r) {
    r.Field("action", action);
    r.Field("chapter", chapter);
}

void BookButton::Awake() {
    // Without a Button on the same object nothing is subscribed.
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Add(*this, [this] { Press(); });
}

void BookButton::Press() {
    SecretRoomBookController* book = SecretRoomBookController::Instance;
    if (!book) return;
    switch (action) {
        case Action::close: return book->CloseBook();
        case Action::lastPage: return book->OpenLastPage(chapter);
        default: return book->OpenBook(chapter);
    }
}

ENGINE_COMPONENT(BookButton);

}  // namespace game
