// The row of secret-room counters.
#include "game/presentation/hud/UnlockedRoomsCounterUIController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/board/hub/GameRoomCounter.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/board/tips/SceretRoomTipBase.h"
#include "game/board/tips/SecretRoomTipsController.h"
#include "game/input/GameLevelInputManager.h"
#include "game/presentation/hud/RoomCounterUIElement.h"

namespace game {

// Keeps a laid-out row of counter elements in step with the level's GameRoomCounter. SetUp is the
// full rebuild, run when the level is set up, the counters are loaded or the counts become hidden;
// UpdateUI just passes new numbers to the existing elements. Hovers travel from an element through
// OnObjectHove to this object's own events. Cycling works on an index into the same list, so a
// rebuild ends the current hover and resets the index.
void UnlockedRoomsCounterUIController::Read(engine::FieldReader& r) {
    r.Required("counterPrefab", counterPrefab);
    r.Field("spacing", spacing);
    r.Field("rowSpacing", rowSpacing);
    r.Field("area", area);
    r.Field("maxRows", maxRows);
    r.Field("roomTipsConteroller", roomTipsConteroller);
}

// Tries each row count and keeps the largest scale. For 10 counters with a step of 72 by 40 in an
// area of 360 by 80, one row gives 360/720 = 0.5; two rows of 5 give 360/360 and 80/80, so the
// result is 5 per row at scale 1.
CounterRows FitCounterRows(int count, engine::Vec2 step, engine::Vec2 area, int maxRows) {
    // Keeps zero steps out of the divisions below. A count of 0 comes back as perRow 0, which
    // callers must not divide by.
    if (count <= 0 || area.x <= 0 || area.y <= 0 || step.x <= 0 || step.y <= 0) return {count, 1};
    // Scale 0 lets the first layout win, as the scales computed below are positive.
    CounterRows best{count, 0};
    for (int rows = 1; rows <= std::max(1, maxRows); ++rows) {
        // Rounded up so that no counter is left over: 7 counters in 2 rows give 4 per row, a row
        // of 4 and one of 3.
        const int perRow = (count + rows - 1) / rows;
        const float scale = std::min({1.0f, area.x / (perRow * step.x), area.y / (rows * step.y)});
        if (scale > best.scale) best = {perRow, scale};
        // One counter per row is as narrow as it gets; further rows would only need more height.
        if (perRow == 1) break;
    }
    return best;
}

void UnlockedRoomsCounterUIController::Start() {
    roomCounterUIs.clear();
    main = MainGameLevelMapController::Instance;
    if (!main) return;
    counter = main->GameRoomCounter;
    if (!roomTipsConteroller) roomTipsConteroller = world().FindObjectOfType<SecretRoomTipsController>(true);
    if (const auto* input = main->GameLevelInputManager.Get(); input && input->Listener) {
        input->Listener->OnRoomInfoCyclet.Add(*this, [this] { CycleRoomInfo(); });
        input->Listener->OnRoomInfoOpen.Add(*this, [this] { OpenCurentPage(); });
    }
    // A level set up before this point has already raised its event, so the row is built at once;
    // the subscription serves later set-ups.
    if (main->isSetUpComplete) SetUp();
    main->SetUpComplete.Add(*this, [this] { SetUp(); });
    if (counter) {
        counter->onCounterChanged.Add(*this, [this] { UpdateUI(); });
        counter->onCountersLoaded.Add(*this, [this] { SetUp(); });
    }
}

RoomCounterUIElement* UnlockedRoomsCounterUIController::Cycled() const {
    // Covers -1, meaning nothing cycled, as well as an index beyond the list.
    if (cycleIndex < 0 || cycleIndex >= static_cast<int>(roomCounterUIs.size())) return nullptr;
    return roomCounterUIs[static_cast<size_t>(cycleIndex)].Get();
}

void UnlockedRoomsCounterUIController::SetUp() {
    const engine::PointerEventData none;
    // Open hovers are ended before DeleteAll, while the elements that listeners receive by
    // reference still exist.
    if (RoomCounterUIElement* cycled = Cycled()) {
        cycled->OnPointerExit(none);
        onRoomCounterHoverEnd.Invoke(*cycled);
    }
    if (Selected && Selected->type) Selected->OnPointerExit(none);
    cycleIndex = -1;
    DeleteAll();
    if (main) counter = main->GameRoomCounter;
    if (!counter || !counterPrefab) return;
    const CounterRows layout = FitCounterRows(static_cast<int>(counter->roomCounters.size()),
                                              {spacing.x, rowSpacing}, area, maxRows);
    // Scaling the parent shrinks the gaps along with the elements, which is what the fit assumed
    // when it scaled the whole step.
    transform().localScale = {layout.scale, layout.scale, 1};
    for (const auto& model : counter->roomCounters) {
        auto* element = world().Instantiate<RoomCounterUIElement>(*counterPrefab, &gameObject());
        if (!element) continue;
        if (auto* rect = element->GetComponent<engine::RectTransform>()) {
            // Counts the elements made so far, not the models, so one that failed to instantiate
            // leaves no gap. With 4 per row, index 5 lands in column 1, row 1: with the default
            // spacing, 72 right and 40 down.
            const int index = static_cast<int>(roomCounterUIs.size());
            const int column = layout.perRow > 0 ? index % layout.perRow : index;
            const int row = layout.perRow > 0 ? index / layout.perRow : 0;
            rect->anchoredPosition = rect->anchoredPosition + spacing * static_cast<float>(column) +
                                     engine::Vec2{0, -rowSpacing * static_cast<float>(row)};
        }
        const bool special = roomTipsConteroller && roomTipsConteroller->IsSpecial(model->type);
        element->SetUp(*model, special, isHiddenMode);
        element->secretRoomTip =
            roomTipsConteroller ? roomTipsConteroller->GetTipForRoomType(model->type) : nullptr;
        // Subscribed on each rebuild, since the elements are new; the hover end is passed on
        // directly, while the start goes through OnObjectHove to put other tips away.
        element->OnHover.Add(*this, [this](RoomCounterUIElement& e) { OnObjectHove(e); });
        element->OnHoverEnd.Add(*this, [this](RoomCounterUIElement& e) { onRoomCounterHoverEnd.Invoke(e); });
        roomCounterUIs.emplace_back(element);
    }
}

void UnlockedRoomsCounterUIController::HideCounts() {
    // The flag stays set for later rebuilds. The rebuild right here is needed because an element
    // takes its mode in its own SetUp.
    isHiddenMode = true;
    SetUp();
}

void UnlockedRoomsCounterUIController::UpdateUI() {
    if (!counter) return;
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
    roomCounterUIs.clear();
}

void UnlockedRoomsCounterUIController::OnObjectHove(RoomCounterUIElement& element) {
    if (element.type) {
        Selected = &element;
        onRoomCounterHover.Invoke(element);
    }
    // DeactivateTip also clears the others' tap state, so the next tap on one of them opens its
    // tip. This runs even for an element without a type, which is neither selected nor relayed.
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
    // Wraps round: three counters go 0, 1, 2, 0. With an empty list the index becomes 0 and Cycled
    // still returns null, so nothing is hovered.
    if (cycleIndex >= static_cast<int>(roomCounterUIs.size())) cycleIndex = 0;
    if (RoomCounterUIElement* cycled = Cycled()) {
        cycled->OnPointerEnter(none);
        onRoomCounterHover.Invoke(*cycled);
    }
}

void UnlockedRoomsCounterUIController::OpenCurentPage() {
    // Goes by the cycling index, not by Selected, so an element merely hovered with the pointer
    // does not open its page.
    if (RoomCounterUIElement* cycled = Cycled()) cycled->OpenRoomPage();
}

ENGINE_COMPONENT(UnlockedRoomsCounterUIController);

}  // namespace game
