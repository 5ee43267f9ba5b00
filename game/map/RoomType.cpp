// Room kinds, and the content check that their ids and names are unique.
#include "game/map/RoomType.h"

#include <map>

#include "engine/core/Content.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/options/GamePlayOptions.h"

namespace game {

// Loads a room kind from content, picks the icon it shows and reports mistakes in its data.
// Validate looks at one kind by itself, while CheckUniqueKinds compares all the kinds in the
// content with each other, because a shared id or name can't be seen from a single asset. No
// method here calls that second check: it is handed to the content system by the registration at
// namespace scope.
void RoomType::Read(engine::FieldReader& r) {
    r.Required("typeId", id);
    r.Required("typeName", typeName);
    r.Field("icon", icon);
    r.Field("HasSpecialFigure", HasSpecialFigure);
    r.Field("isSecretRoom", isSecretRoom);
    r.Field("rule", rule);
    r.Field("overridesColor", overridesColor);
    r.Field("colorOfBase", colorOfBase);
    r.Field("customRenderObject", customRenderObject);
    r.Field("renderObject", renderObject);
    r.Field("alt_icon", alt_icon);
    r.Field("LimiterOverflowHandler", LimiterOverflowHandler);
}

engine::Sprite* RoomType::DisplayIcon() const {
    return GamePlayOptions::data.useAltIcons && alt_icon ? alt_icon.Get() : icon.Get();
}

void RoomType::Validate(engine::ContentProblems& problems) const {
    if (typeName.empty()) Problem(problems, "typeName", "a room kind needs a name");
    // The reverse is accepted: a renderObject given without the flag raises no problem.
    if (customRenderObject && !renderObject)
        Problem(problems, "renderObject", "customRenderObject is set but no view template is given");
}

namespace {

// Ids are keys of saved records and names are language keys: two kinds may share neither.
void CheckUniqueKinds(engine::Content& content, engine::ContentProblems& problems) {
    std::map<int, const RoomType*> byId;
    std::map<std::string, const RoomType*> byName;
    for (const RoomType* type : content.assets().All<RoomType>()) {
        // emplace leaves an existing entry alone, so the first kind with an id stays in the map
        // and every later one is reported against it: three kinds with typeId 7 give two problems,
        // both naming the first.
        if (auto [it, added] = byId.emplace(type->id, type); !added)
            type->Problem(
                problems, "typeId",
                "typeId " + std::to_string(type->id) + " is also used by " + it->second->DataAsset::id);
        // Tested even after an id clash, so one kind can be reported for both.
        if (auto [it, added] = byName.emplace(type->typeName, type); !added)
            type->Problem(problems, "typeName",
                          "typeName \"" + type->typeName + "\" is also used by " + it->second->DataAsset::id);
    }
}

// The comma expression calls AddCheck during static initialisation and then yields true; the
// constant exists only to make that call happen.
[[maybe_unused]] const bool registeredCheck =
    (engine::Content::AddCheck("room kinds", CheckUniqueKinds), true);

}  // namespace

ENGINE_ASSET(RoomType);

}  // namespace game
