// An entry of a contents page: a room kind's icon, name and page number (a tap opens the kind's page), or a
// named entry of any chapter with a fixed page number. Put a Button on the same object for the tap.
#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/localization/ILocalizationCollectable.h"
#include "game/presentation/book/SecretRoomBookController.h"

namespace game {

class RoomToBookPageTanslator;
class RoomType;

class QuickStart_RoomUIElement : public engine::Component, public ILocalizationCollectable {
public:
    engine::AssetRef<game::RoomType> RoomType;
    engine::AssetRef<game::RoomToBookPageTanslator> RoomToBookPageTanslator;
    engine::Ref<engine::Text> roomName, pageNum;
    engine::Ref<engine::Image> image;
    bool isSecretRoom = true;      // an entry of a room kind
    std::string nameTransaltorId;  // the name's text key of any other entry
    int pageNumOverride = 0;
    SecretRoomBookController::ChapterType type = SecretRoomBookController::ChapterType::rooms;

    void Read(engine::FieldReader& r) override;

    // The kind's page in the current chapter.
    void TyOpenPage();
    // The page of the entry's chapter.
    void TryOpenPage(int page);

    std::vector<LocalizedString> OnLocalizationCollection() const override;
    std::vector<std::string> GetLocalizationIDs() const override;
    bool SkipLocalization() const override { return isSecretRoom || nameTransaltorId.empty(); }

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
