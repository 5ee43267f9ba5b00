// A button of the book (put it beside a Button): it opens the book at a chapter (the HUD's book button, the
// book's chapter tabs) or at a chapter's last page (the tutorial's latest lesson), or closes it (the menu
// chapter's resume).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "game/presentation/book/SecretRoomBookController.h"

namespace game {

class BookButton : public engine::Component {
public:
    enum class Action : std::int32_t { open = 0, close = 1, lastPage = 2 };

    Action action = Action::open;
    SecretRoomBookController::ChapterType chapter = SecretRoomBookController::ChapterType::rooms;

    void Read(engine::FieldReader& r) override;
    void Press();

protected:
    void Awake() override;
};

}  // namespace game

template <>
struct engine::EnumNames<game::BookButton::Action> {
    using T = game::BookButton::Action;
    static constexpr std::pair<std::string_view, T> values[] = {{"open", T::open}, {"close", T::close}, {"lastPage", T::lastPage}};
};
