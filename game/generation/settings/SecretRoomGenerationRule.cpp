// The rule base, and the content check that room kinds name rules and handlers of the right classes.
#include "game/generation/settings/SecretRoomGenerationRule.h"

#include "engine/core/Content.h"
#include "engine/core/TypeRegistry.h"
#include "game/generation/settings/GenerationLimiter.h"
#include "game/generation/settings/LevelGeneratorParams.h"
#include "game/generation/settings/LimiterOverflowHandler.h"
#include "game/generation/settings/RoomLayoutPicker.h"
#include "game/map/LevelMap.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace game {

// Supplies the shared steps of a placement rule. NewScores empties the cost map and fits it to the
// level, PlaceByScores sorts the scores and asks the limiter, and PlaceOnBestCells draws cells and
// puts rooms on them. All scores must be in before the sort, because the working list is made from
// them. The static helpers answer questions about rooms already on the map, and a content check
// uses Of to find kinds whose rule is of another class.
void SecretRoomGenerationRule::Read(engine::FieldReader& r) {
    r.Field("startRoom", startRoom);
    r.Required("SecretRoomType", SecretRoomType);
}

void SecretRoomGenerationRule::Validate(engine::ContentProblems& problems) const {
    // Rules place their rooms on one free cell without a fit test: the shape must be one cell.
    if (startRoom && startRoom->isLarge)
        Problem(problems, "startRoom", "a secret room's shape must be one cell");
}

bool SecretRoomGenerationRule::CanTryGenerate(LevelMap&, const LevelGeneratorParams&, int) {
    return true;
}

// The base places nothing and reports failure, even for a count of 0; GenerateRooms succeeds only
// through an override.
bool SecretRoomGenerationRule::PlaceRooms(LevelMap&, const DoorCells&, const LevelGeneratorParams&, int,
                                          bool) {
    return false;
}

// Kinds are compared by pointer. A count of 0 or less holds on any map, and the walk stops at the
// room that completes the count.
bool SecretRoomGenerationRule::LevelHasRoomOfType(const LevelMap& map, const RoomType* type,
                                                  int countToFind) {
    if (countToFind <= 0) return true;
    int found = 0;
    for (const auto& room : map.rooms)
        if (room->type == type && ++found >= countToFind) return true;
    return false;
}

// Compares ids instead of pointers, so rooms without a kind have to be passed over before the id
// is read.
bool SecretRoomGenerationRule::LevelHasRoomOfType(const LevelMap& map, int typeID, int countToFind) {
    if (countToFind <= 0) return true;
    int found = 0;
    for (const auto& room : map.rooms)
        if (room->type && room->type->id == typeID && ++found >= countToFind) return true;
    return false;
}

std::vector<Vec2Int> SecretRoomGenerationRule::GetRoomPositions(const LevelMap& map, const RoomType* type) {
    std::vector<Vec2Int> out;
    for (const auto& room : map.rooms)
        if (room->type == type) out.push_back(room->position);
    return out;
}

// Null has three causes: no kind, a kind without a rule, or a rule asset of another class. The
// content check below tells the last one apart by testing the rule first.
SecretRoomGenerationRule* SecretRoomGenerationRule::Of(const RoomType* type) {
    return type ? dynamic_cast<SecretRoomGenerationRule*>(type->rule.Get()) : nullptr;
}

// Returns the member itself, so the next call wipes the scores that an earlier reference still
// shows.
RuleCostMap& SecretRoomGenerationRule::NewScores(const LevelMap& map, float minValue) {
    costMap.Reset(minValue, {map.LevelX, map.LevelY});
    return costMap;
}

bool SecretRoomGenerationRule::LimiterAccepts(const LevelGeneratorParams& data, const RoomType* kind,
                                              const RuleCostMap& costMap, int countToGenerate,
                                              bool useLimiter) {
    return !useLimiter || !data.GenerationLimiter ||
           data.GenerationLimiter->IsCorrect(kind, costMap, countToGenerate);
}

// A refusal by the limiter comes before the first draw here, so no room has been placed by then.
bool SecretRoomGenerationRule::PlaceByScores(LevelMap& map, const LevelGeneratorParams& data,
                                             RuleCostMap& costMap, int count, bool useLimiter, Shape shape,
                                             float minScore) const {
    costMap.ReSort();
    if (!LimiterAccepts(data, SecretRoomType.Get(), costMap, count, useLimiter)) return false;
    return PlaceOnBestCells(map, data, costMap, count, shape, minScore);
}

bool SecretRoomGenerationRule::PlaceOnBestCells(LevelMap& map, const LevelGeneratorParams& data,
                                                RuleCostMap& costMap, int count, Shape shape,
                                                float minScore) const {
    const RoomType* kind = SecretRoomType.Get();
    // A count of 0 succeeds at once. When a later round fails, the rooms of earlier rounds stay:
    // scores 5 and 2 with a minScore of 3 and a count of 2 place one room, then return false.
    for (int i = 0; i < count; ++i) {
        // Also brings the next group of ties to the front, which the draw relies on.
        if (!costMap.CanGetMax()) return false;
        // Read before the draw, which takes the cell off the list.
        const float score = costMap.Best(1).front().score;  // every cell the draw may take ties with the first
        // The draw comes before the minScore test, so a round that fails there has still used one
        // random number; swapping them would shift later draws from the same stream.
        const Vec2Int cell = costMap.GetMaxKey_Randomized();
        if (score < minScore) return false;
        const Room_Figure* figure = startRoom.Get();
        // A cell without a neighbour keeps the rule's own shape.
        if (shape == Shape::againstNeighbour) {
            if (const Room* neighbour = map.FindFirstNeighbour(cell))
                figure = data.RoomLayoutPicker->GetRandomLayout(kind, *neighbour->Figure,
                                                                cell - neighbour->position, false);
        }
        // The cost map also keeps cells off the board; such a cell uses up its round without a
        // room.
        if (map.IsInRange(cell)) map.PlaceRoom(map.NewRoom(figure, 0, kind), cell, cell);
    }
    return true;
}

namespace {

// An unset rule or handler is accepted; only one that is set but fails the cast in Of is reported.
void CheckRoomTypeStrategies(engine::Content& content, engine::ContentProblems& problems) {
    for (const RoomType* type : content.assets().All<RoomType>()) {
        if (type->rule && !SecretRoomGenerationRule::Of(type))
            type->Problem(problems, "rule", "\"" + type->rule->DataAsset::id + "\" is not a placement rule");
        if (type->LimiterOverflowHandler && !LimiterOverflowHandler::Of(type))
            type->Problem(
                problems, "LimiterOverflowHandler",
                "\"" + type->LimiterOverflowHandler->DataAsset::id + "\" is not an overflow handler");
    }
}

// The initialiser adds the check during static initialisation, so no code has to call it; the
// comma operator supplies the value for the constant.
[[maybe_unused]] const bool registeredCheck =
    (engine::Content::AddCheck("room kind strategies", CheckRoomTypeStrategies), true);

}  // namespace

}  // namespace game
