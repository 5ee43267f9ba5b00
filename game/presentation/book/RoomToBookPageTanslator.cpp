// The room kinds' book pages.
#include "game/presentation/book/RoomToBookPageTanslator.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/map/RoomType.h"

namespace game {

// Finds a room kind's page by a linear search that compares asset pointers, so of two entries for
// one kind the earlier wins.
void RoomToBookPageTanslator::RoomToPageHolder::Read(engine::FieldReader& r) {
    r.Required("RoomType", RoomType);
    r.Required("pageId", pageId);
}

int RoomToBookPageTanslator::GetRoomPage(const game::RoomType* kind) const {
    for (const RoomToPageHolder& holder : holders)
        if (holder.RoomType.Get() == kind) return holder.pageId;
    // -1 is no page index: the book's TryOpenPage refuses it.
    return -1;
}

ENGINE_ASSET(RoomToBookPageTanslator);

}  // namespace game
