// Room kinds' short descriptions.
#include "game/presentation/windows/RoomsShortDescriptionHolder.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/map/RoomType.h"

namespace game {

// Pairs room kinds with default texts and finds the localized text through a key built from the
// entry's position in holders. GetInfo, OnLocalizationCollection and GetLocalizationIDs build that
// key with DescriptionKey, so the collected keys match the ones looked up.
void RoomsShortDescriptionHolder::DescriptionHolder::Read(engine::FieldReader& r) {
    r.Required("type", type);
    r.Required("shortHelp", shortHelp);
}

void RoomsShortDescriptionHolder::Read(engine::FieldReader& r) {
    r.Field("holders", holders);
}

std::optional<RoomsShortDescriptionHolder::RoomInfo> RoomsShortDescriptionHolder::GetInfo(
    const RoomType* kind) const {
    for (size_t i = 0; i < holders.size(); ++i) {
        // A null kind is skipped explicitly; otherwise it would match an entry whose type is
        // unset.
        if (!kind || holders[i].type.Get() != kind) continue;
        return RoomInfo{MainLocalizationController::GetString(kind->NameKey()),
                        MainLocalizationController::GetString(DescriptionKey(i)), kind->icon.Get()};
    }
    return std::nullopt;
}

std::vector<LocalizedString> RoomsShortDescriptionHolder::OnLocalizationCollection() const {
    std::vector<LocalizedString> texts;
    // Two entries give Room_Description_0 and Room_Description_1. A second entry for the same kind
    // is collected too, though GetInfo stops at the first.
    for (size_t i = 0; i < holders.size(); ++i) texts.emplace_back(DescriptionKey(i), holders[i].shortHelp);
    return texts;
}

std::vector<std::string> RoomsShortDescriptionHolder::GetLocalizationIDs() const {
    std::vector<std::string> ids;
    for (size_t i = 0; i < holders.size(); ++i) ids.push_back(DescriptionKey(i));
    return ids;
}

ENGINE_ASSET(RoomsShortDescriptionHolder);

}  // namespace game
