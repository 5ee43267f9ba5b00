// A HUD widget counting one secret room kind of the level: the kind's icon and "found/total" (green once
// complete, "?/?" in hidden mode). It is also the handle of the kind's tip: hovering shows the tip and the
// kind's description while the pointer stays, and a tap toggles both.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "game/board/hub/GameRoomCounter.h"

namespace game {

class RoomType;
class SceretRoomTipBase;

class RoomCounterUIElement : public engine::Component,
                             public engine::PointerEnterHandler,
                             public engine::PointerExitHandler,
                             public engine::PointerClickHandler {
public:
    engine::Ref<engine::Image> RoomTypeImage;
    engine::Ref<engine::Text> text;
    engine::Color whiteColor = engine::Color::White();
    engine::Color GreenColor{0.37f, 0.88f, 0.37f, 1};
    int maxCount = 0, curentCount = 0;              // the numbers last shown
    engine::Ref<engine::GameObject> SpecialBroded;  // shown when the kind is special on this level
    const RoomType* type = nullptr;
    engine::Ref<SceretRoomTipBase> secretRoomTip;
    engine::Event<RoomCounterUIElement&> OnHover, OnHoverEnd;
    bool tipActive = false;   // a tap turned the tip on
    bool hiddenMode = false;  // "?/?" instead of numbers

    void Read(engine::FieldReader& r) override;

    void SetUp(const GameRoomCounter::RoomCounter& counter, bool isSpecial, bool isHidden);
    // Shows the counter's numbers when they differ from the ones shown.
    void UpdateCount(const GameRoomCounter::RoomCounter& counter);
    void ActivateTip();
    void DeactivateTip();
    // The kind's page of the in-game book.
    void OpenRoomPage();

    void OnPointerEnter(const engine::PointerEventData&) override;
    void OnPointerExit(const engine::PointerEventData&) override;
    void OnPointerClick(const engine::PointerEventData&) override;

private:
    // The tip, or null with the log line of a counter without one.
    SceretRoomTipBase* Tip() const;
};

}  // namespace game
