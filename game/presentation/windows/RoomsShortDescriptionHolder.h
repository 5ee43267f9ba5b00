// The short descriptions of room kinds shown by the room description popup. Each entry's text key is
// "Room_Description_" + its index, so reordering the entries moves texts between kinds.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/graphics/Sprite.h"
#include "game/foundation/localization/ILocalizationCollectable.h"

namespace game {

class RoomType;

class RoomsShortDescriptionHolder : public engine::DataAsset, public ILocalizationCollectable {
public:
    struct DescriptionHolder {
        engine::AssetRef<RoomType> type;
        std::string shortHelp;  // the default (English) text
        void Read(engine::FieldReader& r);
    };
    struct RoomInfo {
        std::string name, description;
        engine::Sprite* icon = nullptr;
    };

    std::vector<DescriptionHolder> holders;

    void Read(engine::FieldReader& r) override;

    // The first entry of the kind, in the player's language; none for a kind without one.
    std::optional<RoomInfo> GetInfo(const RoomType* kind) const;
    static std::string DescriptionKey(size_t index) { return "Room_Description_" + std::to_string(index); }

    std::vector<LocalizedString> OnLocalizationCollection() const override;
    std::vector<std::string> GetLocalizationIDs() const override;
    bool SkipLocalization() const override { return false; }
};

}  // namespace game
