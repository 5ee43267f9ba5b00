// Turns the named menu actions of the input mapping into static events that outlive scenes:
//   "UICancel" -> BackInputEvent, "Next_Page" -> NextPageEvent, "Prev_Page" -> PreviousPageEvent,
//   "Next_Chapter" -> NextChapterEvent, "Prev_Chapter" -> PreviousChapterEvent.
// Put one in every scene whose menus or book need them:
//   UI_InputReader::NextPageEvent.Add(*this, [this] { TurnPage(+1); });
// While one reader serves, a second one in the same world stays silent, so that no press is heard twice.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class InputActions;
}

namespace game {

class UI_InputReader : public engine::Component {
public:
    static inline engine::Event<> BackInputEvent;
    static inline engine::Event<> NextPageEvent;
    static inline engine::Event<> PreviousPageEvent;
    static inline engine::Event<> NextChapterEvent;
    static inline engine::Event<> PreviousChapterEvent;

    engine::InputActions* player_input = nullptr;  // the world's key actions, taken when it starts

    // Whether this reader is the one that raises the events.
    bool IsServing() const { return serving_ == this; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static inline UI_InputReader* serving_ = nullptr;
};

}  // namespace game
