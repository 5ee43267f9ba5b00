// The content check of the room views: the renderer takes a room's view from the layout catalogue by the
// room's shape, looking in the catalogue's list only, so every shape of a catalogue (its special layouts'
// included) must be listed there with a view that is a room view; so must every kind's own view.
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "game/board/views/Room_GM.h"
#include "game/generation/settings/RoomLayoutPicker.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace game {

namespace {

bool IsRoomView(const engine::TemplateRef& view) {
    const engine::GameObject* prototype = view ? view->Prototype() : nullptr;
    return prototype && prototype->GetComponent<Room_GM>();
}

void CheckRoomViews(engine::Content& content, engine::ContentProblems& problems) {
    for (const RoomLayoutPicker* picker : content.assets().All<RoomLayoutPicker>()) {
        auto listed = [&](const Room_Figure* figure) {
            for (const auto& holder : picker->LayoutHolders)
                if (holder.Room_Figure.Get() == figure) return true;
            return false;
        };
        auto check = [&](const std::string& field, const RoomLayoutPicker::LayoutHolder& holder,
                         bool inList) {
            if (!IsRoomView(holder.Room))
                picker->Problem(problems, field + ".Room",
                                "the shape needs a room view (a template with Room_GM)");
            if (!inList && holder.Room_Figure && !listed(holder.Room_Figure.Get()))
                picker->Problem(
                    problems, field,
                    "shape " + holder.Room_Figure->id +
                        " is missing from LayoutHolders, so its rooms would be drawn with another view");
        };
        for (size_t i = 0; i < picker->LayoutHolders.size(); ++i)
            check("LayoutHolders[" + std::to_string(i) + "]", picker->LayoutHolders[i], true);
        for (size_t i = 0; i < picker->TreasureRoomLayouts.size(); ++i)
            check("TreasureRoomLayouts[" + std::to_string(i) + "]", picker->TreasureRoomLayouts[i], false);
        for (size_t i = 0; i < picker->BossRoomLayouts.size(); ++i)
            check("BossRoomLayouts[" + std::to_string(i) + "]", picker->BossRoomLayouts[i], false);
        check("emptyLayout", picker->emptyLayout, true);
    }
    for (const RoomType* kind : content.assets().All<RoomType>())
        if (kind->customRenderObject && kind->renderObject && !IsRoomView(kind->renderObject))
            kind->Problem(problems, "renderObject", "the kind's view needs a Room_GM component");
}

[[maybe_unused]] const bool registeredCheck = (engine::Content::AddCheck("room views", CheckRoomViews), true);

}  // namespace

}  // namespace game
