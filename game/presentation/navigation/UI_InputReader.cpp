// The menu actions as static events.
#include "game/presentation/navigation/UI_InputReader.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/InputActions.h"

namespace game {

// Forwards five named input actions to static events, so listeners need neither a reader nor the
// action names. Start claims the shared serving slot and hooks the actions; OnDestroy frees the
// slot for a reader that starts later.
void UI_InputReader::Start() {
    if (serving_) {
        engine::Log::Warning("A second UI_InputReader stays silent: " + gameObject().name);
        return;
    }
    player_input = world().Service<engine::InputActions>();
    // The slot is claimed only after this test, so a reader without an input service does not
    // silence another.
    if (!player_input) return;
    serving_ = this;
    const std::pair<const char*, engine::Event<>*> actions[] = {{"UICancel", &BackInputEvent},
                                                                {"Next_Page", &NextPageEvent},
                                                                {"Prev_Page", &PreviousPageEvent},
                                                                {"Next_Chapter", &NextChapterEvent},
                                                                {"Prev_Chapter", &PreviousChapterEvent}};
    // The lambda copies the event's pointer, which stays valid after the local table is gone
    // because the events are static.
    for (auto [name, event] : actions) player_input->ButtonJustPressed(name).Add(*this, [event] { event->Invoke(); });
}

void UI_InputReader::OnDestroy() {
    // A silent reader must not free the slot that another one holds.
    if (serving_ == this) serving_ = nullptr;
}

ENGINE_COMPONENT(UI_InputReader);

}  // namespace game
