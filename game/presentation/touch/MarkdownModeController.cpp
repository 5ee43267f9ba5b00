// The mark-down mode: the switch, the marker strip and flags placed by taps.
#include "game/presentation/touch/MarkdownModeController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/GameTilemapController.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/board/views/GameMap_Flag.h"
#include "game/presentation/sound/GameSoundController.h"
#include "game/presentation/sound/PlaySound.h"
#include "game/presentation/touch/MainTouchController.h"

namespace game {

// Turns taps on the board into flag changes while the mode is on, and swaps the HUD between its
// normal and its dimmed state. Start hooks the two buttons and ends by switching the mode off, and
// both switching directions go through ShowMode, which hands the state to the touch controller and
// the HUD together. The selected index is shared: the marker button advances it, the strip draws
// from it and OnTap reads it to choose what to place.
void MarkdownModeController::MarkersData::Read(engine::FieldReader& r) {
    r.Field("MarkerSprite", MarkerSprite);
    r.Field("hasFlag", hasFlag);
    r.Field("flagSprite", flagSprite);
    r.Field("prefab", prefab);
}

void MarkdownModeController::Read(engine::FieldReader& r) {
    r.Field("markModeButton", markModeButton);
    r.Field("MarkerSwitchButton", MarkerSwitchButton);
    r.Field("MarkerImage", MarkerImage);
    r.Field("Marker2Image", Marker2Image);
    r.Field("Marker3Image", Marker3Image);
    r.Field("FlagImage", FlagImage);
    r.Field("Flag2Image", Flag2Image);
    r.Field("Flag3Image", Flag3Image);
    r.Field("switchModeImage", switchModeImage);
    r.Field("enableSprite", enableSprite);
    r.Field("disableSprite", disableSprite);
    r.Field("activeItemsGroup", activeItemsGroup);
    r.Field("HPGroup", HPGroup);
    r.Field("GoldGroup", GoldGroup);
    r.Field("ComboGroup", ComboGroup);
    r.Field("markDownText", markDownText);
    r.Field("markers", markers);
    r.Field("playSound", playSound);
}

void MarkdownModeController::Start() {
    mainTouchController = MainTouchController::instance;
    if (mainTouchController) mainTouchController->MarkdownModeController = this;
    if (!playSound) playSound = GetComponent<PlaySound>();
    if (MainGameLevelMapController* main = MainGameLevelMapController::Instance)
        gameTilemapController = main->GameTilemapController;
    if (markModeButton) markModeButton->onClick.Add(*this, [this] { OnModeClick(); });
    if (MarkerSwitchButton) MarkerSwitchButton->onClick.Add(*this, [this] { OnMarkerClick(); });
    // The touch controller has been looked up by now, so the closing OnDisableMode also clears its
    // isMarkDownMode flag and gives the HUD panels full alpha.
    curentIndex = 0;
    UpdateMarkersHolder();
    OnDisableMode();
}

// Returns a pointer into the markers vector, so it holds only until that vector changes. With no
// markers, index 0 is already out of range and the result is null.
const MarkdownModeController::MarkersData* MarkdownModeController::selected() const {
    if (curentIndex < 0 || curentIndex >= static_cast<int>(markers.size())) return nullptr;
    return &markers[static_cast<size_t>(curentIndex)];
}

void MarkdownModeController::OnModeClick() {
    if (isMarkedMode)
        OnDisableMode();
    else
        OnEnableMode();
    // The sound sits here rather than in ShowMode, so the switch-off made by Start stays silent.
    if (GameSoundController::Instance) GameSoundController::Instance->OnItemSwitched();
}

void MarkdownModeController::OnEnableMode() {
    ShowMode(true);
}

void MarkdownModeController::OnDisableMode() {
    ShowMode(false);
}

// The single place where the mode changes: isMarkedMode and the touch controller's isMarkDownMode
// must stay equal, so set neither of them elsewhere.
void MarkdownModeController::ShowMode(bool on) {
    isMarkedMode = on;
    if (MarkerSwitchButton && MarkerSwitchButton->gameObject().parent())
        MarkerSwitchButton->gameObject().parent()->SetActive(on);
    // Enable and Disable in these helper names refer to the mode, not to the group: switching the
    // mode on dims the panels.
    for (engine::CanvasGroup* group :
         {activeItemsGroup.Get(), HPGroup.Get(), GoldGroup.Get(), ComboGroup.Get()})
        on ? CanvasGroupOnEnable(group) : CanvasGroupOnDisable(group);
    if (on) UpdateMarkersHolder();
    // The button shows what the next press will do, hence the disable sprite while the mode is on.
    if (switchModeImage) switchModeImage->sprite = on ? disableSprite : enableSprite;
    if (mainTouchController) mainTouchController->isMarkDownMode = on;
    if (markDownText) markDownText->SetActive(on);
}

void MarkdownModeController::OnMarkerClick() {
    if (markers.empty()) return;
    // Wraps to the start: with four markers, index 3 goes to (3 + 1) % 4 = 0.
    curentIndex = (curentIndex + 1) % static_cast<int>(markers.size());
    UpdateMarkersHolder();
    if (playSound) playSound->Play();
}

void MarkdownModeController::UpdateMarkersHolder() {
    if (markers.empty()) return;
    const auto show = [&](engine::Image* marker, engine::Image* flag, int step) {
        // The modulo keeps all three slots filled near the end of the list. With four markers and
        // index 3 the slots show entries 3, 0 and 1; with two markers and index 1 they show 1, 0
        // and 1.
        const MarkersData& entry = markers[static_cast<size_t>(curentIndex + step) % markers.size()];
        if (marker) marker->sprite = entry.MarkerSprite;
        if (flag) flag->sprite = entry.flagSprite;
    };
    show(MarkerImage.Get(), FlagImage.Get(), 0);
    show(Marker2Image.Get(), Flag2Image.Get(), 1);
    show(Marker3Image.Get(), Flag3Image.Get(), 2);
}

namespace {
// Reads the flag component from the template's prototype, so a kind can be compared without
// placing a flag. Null when the template, its prototype or the component is absent.
const GameMap_Flag* FlagOf(const engine::TemplateRef& prefab) {
    engine::GameObject* prototype = prefab ? prefab->Prototype() : nullptr;
    return prototype ? prototype->GetComponent<GameMap_Flag>() : nullptr;
}
}  // namespace

void MarkdownModeController::OnTap(engine::Vec2Int cell) {
    // Plays before the checks below, so a tap that changes nothing is heard too.
    if (playSound) playSound->Play();
    const MarkersData* entry = selected();
    if (!entry || !gameTilemapController) return;
    if (!entry->hasFlag) return RemoveFlag(cell);
    GameMap_Flag* standing = nullptr;
    const GameMap_Flag* kind = FlagOf(entry->prefab);
    // The same kind on the cell means the tap takes it away, while another kind falls through to
    // SetFlag. `standing` is read only after TryGetFlag has succeeded.
    if (kind && gameTilemapController->TryGetFlag(cell, standing) && standing->type == kind->type)
        return RemoveFlag(cell);
    gameTilemapController->SetFlag(cell, entry->prefab.Get());
}

void MarkdownModeController::RemoveFlag(engine::Vec2Int cell) {
    if (gameTilemapController) gameTilemapController->RemoveFlag(cell);
}

void MarkdownModeController::CanvasGroupOnEnable(engine::CanvasGroup* group) {
    if (!group) return;
    group->interactable = false;
    group->alpha = 0.3f;
}

void MarkdownModeController::CanvasGroupOnDisable(engine::CanvasGroup* group) {
    if (!group) return;
    group->interactable = true;
    group->alpha = 1;
}

ENGINE_COMPONENT(MarkdownModeController);

}  // namespace game
