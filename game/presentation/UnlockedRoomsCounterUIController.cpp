// The row of secret-room counters.
#include "game/presentation/UnlockedRoomsCounterUIController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/board/GameRoomCounter.h"
#include "game/board/MainGameLevelMapController.h"
#include "game/board/SceretRoomTipBase.h"
#include "game/board/SecretRoomTipsController.h"
#include "game/presentation/GameLevelInputManager.h"
#include "game/presentation/RoomCounterUIElement.h"

namespace game {

// Shows one counter element per secret room kind and keeps the row in step with the board's room
// counter. Start hooks up the input, the set-up event and the count changes; SetUp rebuilds the
// row, and UpdateUI refreshes the counts in place. Hovering by pointer and cycling by key both end
// in the same hover events, which others can follow. The cycle position is an index into the row,
// so it is reset whenever the row is rebuilt.
void UnlockedRoomsCounterUIController::Read(engine::FieldReader& r) {
    r.Required("counterPrefab", counterPrefab);
    r.Field("spacing", spacing);
    r.Field("roomTipsConteroller", roomTipsConteroller);
}

void UnlockedRoomsCounterUIController::Start() {
    roomCounterUIs.clear();
    main = MainGameLevelMapController::Instance;
    if (!main) return;
    counter = main->GameRoomCounter;
    // Looked up in the world only when the asset did not name one.
    if (!roomTipsConteroller) roomTipsConteroller = world().FindObjectOfType<SecretRoomTipsController>(true);
    if (const auto* input = main->GameLevelInputManager.Get(); input && input->Listener) {
        input->Listener->OnRoomInfoCyclet.Add(*this, [this] { CycleRoomInfo(); });
        input->Listener->OnRoomInfoOpen.Add(*this, [this] { OpenCurentPage(); });
    }
    // A board that finished its set-up earlier will not raise the event again for this level, so
    // the row is built at once. The subscription below covers later set-ups.
    if (main->isSetUpComplete) SetUp();
    main->SetUpComplete.Add(*this, [this] { SetUp(); });
    if (counter) counter->onCounterChanged.Add(*this, [this] { UpdateUI(); });
}

RoomCounterUIElement* UnlockedRoomsCounterUIController::Cycled() const {
    // Index -1 means nothing is cycled yet. The check also covers an empty row, where even index 0
    // is out of range.
    if (cycleIndex < 0 || cycleIndex >= static_cast<int>(roomCounterUIs.size())) return nullptr;
    return roomCounterUIs[static_cast<size_t>(cycleIndex)].Get();
}

void UnlockedRoomsCounterUIController::SetUp() {
    const engine::PointerEventData none;
    // The old row is left properly before it is destroyed, so that listeners get the hover end
    // while the element still exists.
    if (RoomCounterUIElement* cycled = Cycled()) {
        cycled->OnPointerExit(none);
        onRoomCounterHoverEnd.Invoke(*cycled);
    }
    if (Selected && Selected->type) Selected->OnPointerExit(none);
    // The next cycle step increments this to 0 and so begins at the first element.
    cycleIndex = -1;
    DeleteAll();
    if (main) counter = main->GameRoomCounter;
    // The old row is already gone here, so without a counter or a prefab it stays empty.
    if (!counter || !counterPrefab) return;
    for (const auto& model : counter->roomCounters) {
        auto* element = world().Instantiate<RoomCounterUIElement>(*counterPrefab, &gameObject());
        if (!element) continue;
        // The offset counts the elements already in the row, so this must run before the element
        // is appended. With a spacing of (40, 0) the third one sits 80 to the right of the
        // prefab's position. An element that could not be created leaves no gap.
        if (auto* rect = element->GetComponent<engine::RectTransform>())
            rect->anchoredPosition =
                rect->anchoredPosition + spacing * static_cast<float>(roomCounterUIs.size());
        // Without a tips controller no room is special and no element gets a tip.
        const bool special = roomTipsConteroller && roomTipsConteroller->IsSpecial(model->type);
        element->SetUp(*model, special, isHiddenMode);
        element->secretRoomTip =
            roomTipsConteroller ? roomTipsConteroller->GetTipForRoomType(model->type) : nullptr;
        element->OnHover.Add(*this, [this](RoomCounterUIElement& e) { OnObjectHove(e); });
        element->OnHoverEnd.Add(*this, [this](RoomCounterUIElement& e) { onRoomCounterHoverEnd.Invoke(e); });
        roomCounterUIs.emplace_back(element);
    }
}

void UnlockedRoomsCounterUIController::UpdateUI() {
    if (!counter) return;
    // Elements are matched by room type rather than by position, because the row may have skipped
    // a model. The first match takes the count, and a model without an element is passed over.
    for (const auto& model : counter->roomCounters)
        for (const auto& element : roomCounterUIs)
            if (element && element->type == model->type) {
                element->UpdateCount(*model);
                break;
            }
}

void UnlockedRoomsCounterUIController::DeleteAll() {
    for (const auto& element : roomCounterUIs)
        if (element) world().Destroy(&element->gameObject());
    // Cleared together with the objects, so the row's size is right for the next offsets and for
    // Cycled.
    roomCounterUIs.clear();
}

void UnlockedRoomsCounterUIController::OnObjectHove(RoomCounterUIElement& element) {
    // An element without a type is neither selected nor announced, yet the other tips are still
    // closed below.
    if (element.type) {
        Selected = &element;
        onRoomCounterHover.Invoke(element);
    }
    // Leaves at most the hovered element's tip open.
    for (const auto& other : roomCounterUIs)
        if (other && other.Get() != &element) other->DeactivateTip();
}

// The cycled element's hover start and end reach the listeners twice: through the element and directly.
void UnlockedRoomsCounterUIController::CycleRoomInfo() {
    const engine::PointerEventData none;
    if (RoomCounterUIElement* cycled = Cycled()) {
        cycled->OnPointerExit(none);
        onRoomCounterHoverEnd.Invoke(*cycled);
    }
    ++cycleIndex;
    // With three elements the index runs 0, 1, 2 and then wraps from 3 to 0. In an empty row it
    // becomes 0, and Cycled returns null.
    if (cycleIndex >= static_cast<int>(roomCounterUIs.size())) cycleIndex = 0;
    if (RoomCounterUIElement* cycled = Cycled()) {
        cycled->OnPointerEnter(none);
        onRoomCounterHover.Invoke(*cycled);
    }
}

void UnlockedRoomsCounterUIController::OpenCurentPage() {
    // Does nothing until a first cycle step has picked an element.
    if (RoomCounterUIElement* cycled = Cycled()) cycled->OpenRoomPage();
}

ENGINE_COMPONENT(UnlockedRoomsCounterUIController);

}  // namespace game
