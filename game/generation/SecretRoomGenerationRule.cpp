// The rule base, and the content check that room kinds name rules and handlers of the right classes.
#include "game/generation/SecretRoomGenerationRule.h"

#include "engine/core/Content.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/LevelMap.h"
#include "game/board/RoomType.h"
#include "game/board/Room_Figure.h"
#include "game/generation/LimiterOverflowHandler.h"

namespace game {

// Supplies what placement rules share: reading the room shape, default answers for derived rules
// to override, and lookups over the rooms of a LevelMap. The defaults accept every map but place
// nothing, so a rule that inherits GenerateRooms unchanged reports failure. Of narrows the rule
// reference of a room kind to this class, and the content check at the end uses it to report
// assets of the wrong class.
void SecretRoomGenerationRule::Read(engine::FieldReader& r) {
    r.Field("startRoom", startRoom);
}

void SecretRoomGenerationRule::Validate(engine::ContentProblems& problems) const {
    // Rules place their rooms on one free cell without a fit test: the shape must be one cell.
    if (startRoom && startRoom->isLarge)
        Problem(problems, "startRoom", "a secret room's shape must be one cell");
}

bool SecretRoomGenerationRule::CanTryGenerate(LevelMap&, const LevelGeneratorParams&, int) {
    return true;
}

bool SecretRoomGenerationRule::GenerateRooms(LevelMap&, const LevelGeneratorParams&, int, bool) {
    return false;
}

// A count of zero or less is met without looking at the map. Otherwise the walk stops at the match
// that reaches the count: with countToFind 2 and kinds A, B, A, a search for A returns true at the
// third room.
bool SecretRoomGenerationRule::LevelHasRoomOfType(const LevelMap& map, const RoomType* type,
                                                  int countToFind) {
    if (countToFind <= 0) return true;
    int found = 0;
    for (const auto& room : map.rooms)
        if (room->type == type && ++found >= countToFind) return true;
    return false;
}

// Compares ids instead of pointers, so rooms without a kind have to be skipped before the id is
// read.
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

// Null covers three cases: no kind, a kind without a rule, and a rule of another class.
SecretRoomGenerationRule* SecretRoomGenerationRule::Of(const RoomType* type) {
    return type ? dynamic_cast<SecretRoomGenerationRule*>(type->rule.Get()) : nullptr;
}

namespace {

void CheckRoomTypeStrategies(engine::Content& content, engine::ContentProblems& problems) {
    for (const RoomType* type : content.assets().All<RoomType>()) {
        // Testing the reference first keeps a kind with no rule legal; just a rule that is set and
        // fails the cast is reported.
        if (type->rule && !SecretRoomGenerationRule::Of(type))
            type->Problem(problems, "rule", "\"" + type->rule->DataAsset::id + "\" is not a placement rule");
        if (type->LimiterOverflowHandler && !LimiterOverflowHandler::Of(type))
            type->Problem(
                problems, "LimiterOverflowHandler",
                "\"" + type->LimiterOverflowHandler->DataAsset::id + "\" is not an overflow handler");
    }
}

// The comma expression runs AddCheck while the program's statics are initialised and then yields
// true, so the constant exists for that side effect.
[[maybe_unused]] const bool registeredCheck =
    (engine::Content::AddCheck("room kind strategies", CheckRoomTypeStrategies), true);

}  // namespace

}  // namespace game
