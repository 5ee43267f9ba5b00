// A kind of room (start, boss, treasure, shop, the secret kinds, ...). `id` is a stable key kept in saved
// records; the layout catalogue picks special shapes by it. In content the numeric id is the field "typeId",
// since "id" names the asset.
//
// The placement rule and the limiter's overflow handler belong to level generation, which builds on this
// model; they are held here as plain asset references and read through `SecretRoomGenerationRule::Of` and
// `LimiterOverflowHandler::Of` (game/generation/settings/), so the board model does not depend on generation.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/graphics/Sprite.h"
#include "game/foundation/localization/ILocalizationCollectable.h"

namespace game {

class RoomType : public engine::DataAsset, public ILocalizationCollectable {
public:
    int id = 0;  // the kind's stable key (hides the asset's string id: use DataAsset::id for that)
    std::string typeName;
    engine::AssetRef<engine::Sprite> icon;  // drawn on the room, in the counters and in the book
    bool HasSpecialFigure = false;
    bool isSecretRoom = false;
    engine::AssetRef<engine::DataAsset> rule;  // a SecretRoomGenerationRule
    bool overridesColor = false;
    engine::Color colorOfBase;
    bool customRenderObject = false;
    engine::TemplateRef renderObject;  // the kind's own room view, when customRenderObject is set
    engine::AssetRef<engine::Sprite>
        alt_icon;  // used instead of icon while the alternative-icons option is on
    engine::AssetRef<engine::DataAsset> LimiterOverflowHandler;  // a LimiterOverflowHandler

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;

    // The icon to show for the kind: its alternative icon while the alternative-icons option is on and it has
    // one, else its icon.
    engine::Sprite* DisplayIcon() const;

    // The language key of the kind's display name, "RoomType_Name_" + typeName; typeName is its default text.
    std::string NameKey() const { return "RoomType_Name_" + typeName; }
    std::vector<LocalizedString> OnLocalizationCollection() const override { return {{NameKey(), typeName}}; }
    std::vector<std::string> GetLocalizationIDs() const override { return {NameKey()}; }
    bool SkipLocalization() const override { return false; }
};

}  // namespace game
