// Pages added to the book by a scene.
#include "game/presentation/book/AddBookPages.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace game {

void AddBookPages::Read(engine::FieldReader& r) {
    r.Field("book", book);
    r.Field("chapter", chapter);
    r.Required("pages", pages);
}

void AddBookPages::Start() {
    if (!book) book = world().FindObjectOfType<SecretRoomBookController>(true);
    if (book) book->AddPages(chapter, pages);
}

ENGINE_COMPONENT(AddBookPages);

}  // namespace game
