// Contents entries.
#include "game/presentation/book/QuickStart_RoomUIElement.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/map/RoomType.h"
#include "game/presentation/book/RoomToBookPageTanslator.h"

namespace game {

// Fills a contents row once at start and opens the row's page when its Button is clicked. In both
// steps isSecretRoom picks the path: a room kind takes its number from the page map, any other
// entry uses its own text key, chapter and fixed number. Both paths end in the main book's
// TryOpenPage.
void QuickStart_RoomUIElement::Read(engine::FieldReader& r) {
    r.Field("RoomType", RoomType);
    r.Field("RoomToBookPageTanslator", RoomToBookPageTanslator);
    r.Field("roomName", roomName);
    r.Field("pageNum", pageNum);
    r.Field("image", image);
    r.Field("isSecretRoom", isSecretRoom);
    r.Field("nameTransaltorId", nameTransaltorId);
    r.Field("pageNumOverride", pageNumOverride);
    r.Field("chapter", type);  // "type" names the component in content
}

void QuickStart_RoomUIElement::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.Add(*this, [this] {
            // The room path names no chapter, so it turns pages within whichever chapter is
            // current; the other path passes the entry's own chapter.
            if (isSecretRoom)
                TyOpenPage();
            else
                TryOpenPage(pageNumOverride);
        });
}

void QuickStart_RoomUIElement::Start() {
    if (isSecretRoom && RoomType) {
        const int page = RoomToBookPageTanslator ? RoomToBookPageTanslator->GetRoomPage(RoomType.Get()) : -1;
        if (roomName) roomName->SetText(MainLocalizationController::GetString(RoomType->NameKey()));
        // The label shows the same zero-based index that a click passes on: 4 reads "4." and opens
        // pages[4].
        if (pageNum) pageNum->SetText(std::to_string(page) + ".");
        if (image) image->sprite.Set(RoomType->DisplayIcon());
        return;
    }
    if (roomName) roomName->SetText(MainLocalizationController::GetString(nameTransaltorId));
    if (pageNum) pageNum->SetText(std::to_string(pageNumOverride) + ".");
    if (image) image->gameObject().SetActive(false);
}

void QuickStart_RoomUIElement::TyOpenPage() {
    SecretRoomBookController* book = SecretRoomBookController::Instance;
    if (!book || !RoomType || !RoomToBookPageTanslator) return;
    // A kind missing from the map gives -1, which the book refuses, so the shown page stays.
    book->TryOpenPage(RoomToBookPageTanslator->GetRoomPage(RoomType.Get()));
}

void QuickStart_RoomUIElement::TryOpenPage(int page) {
    if (SecretRoomBookController* book = SecretRoomBookController::Instance) book->TryOpenPage(type, page);
}

std::vector<LocalizedString> QuickStart_RoomUIElement::OnLocalizationCollection() const {
    return {{nameTransaltorId, nameTransaltorId}};
}

std::vector<std::string> QuickStart_RoomUIElement::GetLocalizationIDs() const {
    return {nameTransaltorId};
}

ENGINE_COMPONENT(QuickStart_RoomUIElement);

}  // namespace game
