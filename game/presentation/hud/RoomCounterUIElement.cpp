// The secret-room counter widget.
#include "game/presentation/hud/RoomCounterUIElement.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/tips/SceretRoomTipBase.h"
#include "game/map/RoomType.h"
#include "game/presentation/hud/ErrorRoom_UICounter.h"
#include "game/presentation/hud/IRoomsBook.h"

namespace game {

// Shows one room kind's count and drives its tip. SetUp binds the widget to a kind and ends in
// UpdateCount, which later count changes call directly. Pointer events raise OnHover and
// OnHoverEnd for listeners and switch the tip itself; taps also keep tipActive, which makes them a
// toggle.
void RoomCounterUIElement::Read(engine::FieldReader& r) {
    r.Field("RoomTypeImage", RoomTypeImage);
    r.Field("text", text);
    r.Field("whiteColor", whiteColor);
    r.Field("GreenColor", GreenColor);
    r.Field("SpecialBroded", SpecialBroded);
}

void RoomCounterUIElement::SetUp(const GameRoomCounter::RoomCounter& counter, bool isSpecial, bool isHidden) {
    type = counter.type;
    if (RoomTypeImage && type) RoomTypeImage->sprite.Set(type->DisplayIcon());
    // The mode has to be in place before UpdateCount, which picks the text by it.
    hiddenMode = isHidden;
    if (SpecialBroded) SpecialBroded->SetActive(isSpecial);
    UpdateCount(counter);
}

void RoomCounterUIElement::UpdateCount(const GameRoomCounter::RoomCounter& counter) {
    // The mode is not part of this comparison, so changing hiddenMode alone repaints nothing. A
    // fresh element holds 0/0, so a counter of 0 out of 0 also leaves the template's text as it
    // is.
    if (counter.maxCount == maxCount && counter.unlockedCount == curentCount) return;
    maxCount = counter.maxCount;
    curentCount = counter.unlockedCount;
    if (!text) return;
    if (hiddenMode) {
        text->SetText("?/?");
        text->color = whiteColor;
        return;
    }
    text->SetText(std::to_string(curentCount) + "/" + std::to_string(maxCount));
    text->color = curentCount >= maxCount ? GreenColor : whiteColor;
}

SceretRoomTipBase* RoomCounterUIElement::Tip() const {
    if (!secretRoomTip) engine::Log::Info("SecretRoomTip = NULL");
    return secretRoomTip.Get();
}

void RoomCounterUIElement::ActivateTip() {
    SceretRoomTipBase* tip = Tip();
    // Without a tip tipActive stays false, so a further tap starts the hover again instead of
    // ending it.
    if (!tip) return;
    tipActive = true;
    tip->Activate();
}

void RoomCounterUIElement::DeactivateTip() {
    // Cleared before the lookup, so the flag drops even when there is no tip.
    tipActive = false;
    if (SceretRoomTipBase* tip = Tip()) tip->Deactivate();
}

void RoomCounterUIElement::OnPointerEnter(const engine::PointerEventData&) {
    OnHover.Invoke(*this);
    // Hovering leaves tipActive alone, so the first tap on a hovered element still turns the tip
    // on.
    if (SceretRoomTipBase* tip = Tip()) tip->Activate();
}

void RoomCounterUIElement::OnPointerExit(const engine::PointerEventData&) {
    OnHoverEnd.Invoke(*this);
    if (SceretRoomTipBase* tip = Tip()) tip->Deactivate();
}

void RoomCounterUIElement::OnPointerClick(const engine::PointerEventData&) {
    OnHoverEnd.Invoke(*this);
    // Read before DeactivateTip clears it. A first tap finds false, passes the return and shows
    // the tip; a second finds true and stops after the hover end and the hiding.
    const bool wasActive = tipActive;
    DeactivateTip();
    if (wasActive) return;
    OnHover.Invoke(*this);
    ActivateTip();
}

void RoomCounterUIElement::OpenRoomPage() {
    if (IRoomsBook* book = IRoomsBook::Find(world())) book->OpenRoomPage(type);
}

ENGINE_COMPONENT(RoomCounterUIElement);
ENGINE_COMPONENT(ErrorRoom_UICounter);

}  // namespace game
