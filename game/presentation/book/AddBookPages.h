// Pages that a scene adds to the book's chapters of a type when it starts (the level scene's copy of the
// tutorial's lessons, which the tutorial scene instead adds lesson by lesson).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/presentation/book/SecretRoomBookController.h"

namespace game {

class AddBookPages : public engine::Component {
public:
    engine::Ref<SecretRoomBookController> book;  // the scene's when not set
    SecretRoomBookController::ChapterType chapter = SecretRoomBookController::ChapterType::tutorial;
    std::vector<engine::TemplateRef> pages;

    void Read(engine::FieldReader& r) override;

protected:
    void Start() override;
};

}  // namespace game
