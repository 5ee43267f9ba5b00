// The options window's gameplay and accessibility switches: each toggle shows and sets one switch of
// GamePlayOptions::data, and closing the window saves the "GamePlayOptions" record (written at the next
// physics step).
//   {"type": "GameplayOptions_Agent", "useAltIcons": "Panel/AltIcons", "easyMode": "Panel/Easy"}
//   {"type": "AccessibilityOptions_Agent", "reduceVisual": "Panel/Calm", "stopTimers": "Panel/NoTimers"}
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/profile/ProfileRecords.h"

namespace game {

// What both agents share: toggles bound to switches of the record.
class GamePlayOptionsAgent : public engine::Component {
protected:
    using Switch = bool GamePlayOptionSaveData::*;
    // The agent's toggles with their switches.
    virtual std::vector<std::pair<engine::Toggle*, Switch>> Toggles() const = 0;
    static void Set(Switch field, bool value);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class GameplayOptions_Agent : public GamePlayOptionsAgent {
public:
    engine::Ref<engine::Toggle> useAltIcons, useOldSprites, HideControls, easyMode;

    void Read(engine::FieldReader& r) override;
    void Set_UseAltIcons(bool value) { Set(&GamePlayOptionSaveData::useAltIcons, value); }
    void Set_UseNewRoomSprites(bool useOldRoomSprites) { Set(&GamePlayOptionSaveData::useOldRoomSprites, useOldRoomSprites); }
    void Set_HideControls(bool hideControls) { Set(&GamePlayOptionSaveData::hideInputHelp, hideControls); }
    void SetEasyMode(bool fl) { Set(&GamePlayOptionSaveData::easyMode, fl); }

protected:
    std::vector<std::pair<engine::Toggle*, Switch>> Toggles() const override;
};

class AccessibilityOptions_Agent : public GamePlayOptionsAgent {
public:
    engine::Ref<engine::Toggle> reduceVisual, stopTimers;

    void Read(engine::FieldReader& r) override;
    void SetNoVisual(bool fl) { Set(&GamePlayOptionSaveData::noVisualCluter, fl); }
    void SetStopTimer(bool fl) { Set(&GamePlayOptionSaveData::stopTimers, fl); }

protected:
    std::vector<std::pair<engine::Toggle*, Switch>> Toggles() const override;
};

}  // namespace game
