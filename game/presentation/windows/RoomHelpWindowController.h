// The room description popup: while a secret-room counter is hovered (or tapped on), it shows that kind's
// icon, name and short description; a tap on it opens the kind's page of the in-game book. A pointer that
// moves from the counter onto the popup keeps it open (else a mouse could never reach it); leaving the popup
// closes it.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "game/presentation/windows/RoomsShortDescriptionHolder.h"

namespace game {

class RoomType;
class UnlockedRoomsCounterUIController;

class RoomHelpWindowController : public engine::Component,
                                 public engine::PointerClickHandler,
                                 public engine::PointerExitHandler {
public:
    engine::Ref<UnlockedRoomsCounterUIController> controller;  // the scene's when not set
    engine::Ref<engine::GameObject> window;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> RoomName, RoomDescr;
    engine::AssetRef<RoomsShortDescriptionHolder> holder;
    const RoomType* cType = nullptr;  // the kind shown now

    void Read(engine::FieldReader& r) override;

    void OpenWindow(const RoomType* kind);
    void CloseWindow();
    void OpenRoomPage();
    void OnPointerClick(const engine::PointerEventData&) override { OpenRoomPage(); }
    void OnPointerExit(const engine::PointerEventData&) override { CloseWindow(); }

protected:
    void Start() override;

private:
    // A hovered counter's hover end: closes the popup unless the pointer went onto it.
    void OnCounterLeft();
};

}  // namespace game
