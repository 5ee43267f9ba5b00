// The room description popup.
#include "game/presentation/windows/RoomHelpWindowController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/map/RoomType.h"
#include "game/presentation/hud/IRoomsBook.h"
#include "game/presentation/hud/RoomCounterUIElement.h"
#include "game/presentation/hud/UnlockedRoomsCounterUIController.h"

namespace game {

// Keeps the popup's state in cType: OpenWindow fills the window and sets cType last, CloseWindow
// clears it and hides the window, and OpenRoomPage does nothing while it is null. Start connects
// the counters' hover events and the level's end to these methods. The window and its widgets are
// optional, so a missing one is skipped.
void RoomHelpWindowController::Read(engine::FieldReader& r) {
    r.Field("controller", controller);
    r.Field("window", window);
    r.Field("iconImage", iconImage);
    r.Field("RoomName", RoomName);
    r.Field("RoomDescr", RoomDescr);
    r.Required("holder", holder);
}

void RoomHelpWindowController::Start() {
    if (!controller) controller = world().FindObjectOfType<UnlockedRoomsCounterUIController>(true);
    if (controller) {
        controller->onRoomCounterHover.Add(*this, [this](RoomCounterUIElement& e) { OpenWindow(e.type); });
        controller->onRoomCounterHoverEnd.Add(*this, [this](RoomCounterUIElement&) { OnCounterLeft(); });
    }
    if (MainGameLevelMapController* main = MainGameLevelMapController::Instance)
        main->onLevelOver.Add(*this, [this] { CloseWindow(); });
    // Hides a window that the scene left active and starts with no kind shown.
    CloseWindow();
}

void RoomHelpWindowController::OnCounterLeft() {
    // Just an active window gives a rectangle. A hidden one still covers a screen area, and the
    // pointer being there must not count as having moved onto the popup.
    const auto* rect =
        window && window->activeInHierarchy() ? window->GetComponent<engine::RectTransform>() : nullptr;
    const engine::Input* input = world().Service<engine::Input>();
    if (rect && input && rect->ContainsScreenPoint(input->mousePosition())) return;
    CloseWindow();
}

void RoomHelpWindowController::CloseWindow() {
    cType = nullptr;
    if (window) window->SetActive(false);
}

void RoomHelpWindowController::OpenWindow(const RoomType* kind) {
    const auto info = holder ? holder->GetInfo(kind) : std::nullopt;
    // Closing here keeps the previous kind's text from staying up. GetInfo finds nothing for a
    // null kind, so kind can be dereferenced below.
    if (!info) return CloseWindow();
    if (window) window->SetActive(true);
    if (iconImage) iconImage->sprite.Set(kind->DisplayIcon());
    if (RoomName) RoomName->SetText(info->name);
    if (RoomDescr) RoomDescr->SetText(info->description);
    cType = kind;
}

void RoomHelpWindowController::OpenRoomPage() {
    if (!cType) return;
    // The page is opened before CloseWindow, which resets cType to null.
    if (IRoomsBook* book = IRoomsBook::Find(world())) book->OpenRoomPage(cType);
    CloseWindow();
}

ENGINE_COMPONENT(RoomHelpWindowController);

}  // namespace game
