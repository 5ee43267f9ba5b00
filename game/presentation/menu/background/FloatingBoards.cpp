// Drifting boards.
#include "game/presentation/menu/background/FloatingBoards.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/views/Room_GM_TypeHolder.h"
#include "game/map/GridMap.h"

namespace game {

namespace {

engine::Routine EndAfter(engine::World& world, engine::GameObject& object, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    world.Destroy(&object);
}

// Every renderer of a room view: its base and icon, and its doors, which would stand out bright on a dimmed
// far board.
template <class Visit>
void ForEachRenderer(Room_GM_TypeHolder& room, Visit visit) {
    for (engine::SpriteRenderer* r : room.gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) visit(*r);
}

}  // namespace

void FloatInDirection::Read(engine::FieldReader& r) {
    r.Field("speed", speed);
    r.Field("direction", direction);
}

void FloatInDirection::SetTimer(float seconds) {
    StartCoroutine(EndAfter(world(), gameObject(), seconds));
}

void FloatInDirection::Update() {
    transform().localPosition = transform().localPosition + direction * (speed * time().deltaTime);
}

void FloatingLevel::Awake() {
    rooms.clear();
    for (Room_GM_TypeHolder* room : gameObject().GetComponentsInChildren<Room_GM_TypeHolder>(true))
        rooms.emplace_back(room);
}

// A board made while its scene is still starting wakes later, and its rooms take their kinds' colours then:
// changes asked for before the board has started wait for its start, when every room has woken.
void FloatingLevel::Start() {
    const engine::Color dif = pendingColor_;
    const int order = pendingOrder_;
    pendingColor_ = {0, 0, 0, 0};
    pendingOrder_ = 0;
    ChangeColor(dif);
    ChangeOrderInLayer(order);
}

void FloatingLevel::ChangeColor(engine::Color dif) {
    if (!started()) {
        pendingColor_ = {pendingColor_.r + dif.r, pendingColor_.g + dif.g, pendingColor_.b + dif.b, pendingColor_.a + dif.a};
        return;
    }
    for (const auto& room : rooms)
        if (room)
            ForEachRenderer(*room, [&](engine::SpriteRenderer& r) {
                r.color = {r.color.r - dif.r, r.color.g - dif.g, r.color.b - dif.b, r.color.a - dif.a};
            });
}

void FloatingLevel::ChangeOrderInLayer(int dif) {
    if (!started()) {
        pendingOrder_ += dif;
        return;
    }
    for (const auto& room : rooms)
        if (room) ForEachRenderer(*room, [&](engine::SpriteRenderer& r) { r.sortingOrder -= dif; });
}

void SnapLevelsToGrid::Awake() {
    level = GetComponent<FloatingLevel>();
    grid = world().FindObjectOfType<GridMap>();
}

void SnapLevelsToGrid::Start() {
    if (!level || !grid) return;
    for (const auto& room : level->rooms) {
        if (!room) continue;
        engine::Transform& t = room->transform();
        t.SetPosition(grid->GetCellCenter(grid->WorldToCell(t.position())));
    }
}

ENGINE_COMPONENT(FloatInDirection);
ENGINE_COMPONENT(FloatingLevel);
ENGINE_COMPONENT(SnapLevelsToGrid);

}  // namespace game
