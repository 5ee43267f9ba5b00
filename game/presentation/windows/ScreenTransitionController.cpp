// The transition screen's strip and its fades.
#include "game/presentation/windows/ScreenTransitionController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/presentation/windows/TransitionRoom.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/campaign/LevelData.h"
#include "game/run/campaign/LevelToTransitionObject.h"
#include "game/run/progression/GameProgressionController.h"

namespace game {

// Runs a transition as one coroutine chain: FadeAnim raises the opacity, holds it, then awaits
// FadeOutAnim, which lowers it and hides the screen. StartFadeIn gives the chain a new generation
// number, and the chain compares it with generation_ after its waits, so an older chain leaves
// without touching shared state. SetUp must have filled the strip before PlaceMarker can find a
// room for the marker.
void ScreenTransitionController::Read(engine::FieldReader& r) {
    r.Field("fadeSpeed", fadeSpeed);
    r.Field("transitionDuration", transitionDuration);
    r.Required("CanvasGroup", CanvasGroup);
    r.Required("roomsHolder", roomsHolder);
    r.Field("levelNameText", levelNameText);
    r.Field("youAreHere", youAreHere);
    r.Field("pointerOffset", pointerOffset);
    r.Required("interpreter", interpreter);
    // The fade loops end when the opacity reaches 1 or 0, which a zero or negative speed would
    // prevent.
    if (fadeSpeed <= 0) r.Error("fadeSpeed", "must be above 0");
}

void ScreenTransitionController::Awake() {
    EndFade();
}

// --- the strip ---

void ScreenTransitionController::SetUp(const GameProgressionController& progression) {
    if (engine::GameObject* holder = roomsHolder.Get()) {
        // The children are copied first because SetParent(nullptr) changes the list being walked.
        // Detaching them also takes them out of StripRooms at once, whenever the destruction
        // itself happens.
        std::vector<engine::GameObject*> old;
        for (auto& child : holder->children()) old.push_back(child.get());
        for (engine::GameObject* child : old) {
            child->SetParent(nullptr);
            world().Destroy(child);
        }
    }
    const CompainLevelsData_SO* campaign = progression.Campaign();
    if (!campaign || !interpreter || !roomsHolder) return;
    const auto& steps = campaign->levels;
    // Written as i + 1 < size because size - 1 would wrap around for an empty campaign. Four steps
    // give rooms for i = 0, 1 and 2.
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        // A step without a level keeps the colour of the level before it.
        if (steps[i].level) savedColor = steps[i].level->baseColor;
        const engine::Template* tmpl = interpreter->GetTransitionRoom(steps[i].levelAction.Get());
        // A step without a template adds no room, so the rooms after it sit one place lower. The
        // index given to StartFadeIn therefore counts strip rooms, not campaign steps.
        if (!tmpl) continue;
        if (auto* room = world().Instantiate<TransitionRoom>(*tmpl, roomsHolder.Get()))
            room->SetColor(savedColor);
    }
    if (interpreter->bossRoom) world().Instantiate(*interpreter->bossRoom, roomsHolder.Get());
}

std::vector<TransitionRoom*> ScreenTransitionController::StripRooms() const {
    std::vector<TransitionRoom*> rooms;
    if (engine::GameObject* holder = roomsHolder.Get())
        for (auto& child : holder->children())
            if (auto* room = child->GetComponent<TransitionRoom>(); room && !child->destroyQueued())
                rooms.push_back(room);
    return rooms;
}

void ScreenTransitionController::PlaceMarker() {
    const std::vector<TransitionRoom*> rooms = StripRooms();
    // An index outside the strip leaves the marker where it was.
    if (!youAreHere || curentRoom < 0 || curentRoom >= static_cast<int>(rooms.size())) return;
    youAreHere->SetParent(&rooms[static_cast<size_t>(curentRoom)]->gameObject());
    youAreHere->transform().localPosition = pointerOffset;
}

// --- the fades ---

void ScreenTransitionController::StartFadeIn(int room, const std::string& levelName) {
    SetScreenShown(true);
    if (levelNameText) levelNameText->SetText(levelName);
    curentRoom = room;
    isFadeInCompleted = false;
    isFadeOutStarted = false;
    skipRequested_ = false;
    running_ = true;
    // The opacity is not reset here, and the increment makes a running FadeAnim or FadeOutAnim
    // stop at its next check.
    StartCoroutine(FadeAnim(++generation_));
}

void ScreenTransitionController::CancelFadeOut() {
    if (running_ && !isFadeOutStarted) skipRequested_ = true;
}

void ScreenTransitionController::EndFade() {
    SetAlpha(0);
    SetScreenShown(false);
    isFadeInCompleted = false;
    isFadeOutStarted = false;
}

engine::Routine ScreenTransitionController::FadeAnim(int generation) {
    // Every wait and every event may have started a newer fade, which this one then leaves alone.
    auto replaced = [this, generation] { return generation != generation_; };
    FadeInStarted.Invoke();
    if (replaced()) co_return;
    co_await engine::NextFrame{};
    if (replaced()) co_return;
    // Placed after FadeInStarted and a frame's wait, so changes that listeners make to the strip
    // are already counted.
    PlaceMarker();
    while (Alpha() < 1) {
        // At fadeSpeed 2 and frames of 0.25 s the opacity goes 0.5, then 1. SetAlpha clamps an
        // overshoot to exactly 1.
        SetAlpha(Alpha() + fadeSpeed * time().deltaTime);
        if (Alpha() >= 1) break;
        co_await engine::NextFrame{};
        if (replaced()) co_return;
    }
    co_await engine::EndOfFrame{};
    if (replaced()) co_return;
    isFadeInCompleted = true;
    FadeInEnded.Invoke();
    if (replaced()) co_return;
    // A skip asked during the fade-in makes this condition false at once, so there is no hold. A
    // skip during the hold ends it at the next frame.
    for (float waited = 0; waited < transitionDuration && !skipRequested_;) {
        co_await engine::NextFrame{};
        if (replaced()) co_return;
        waited += time().deltaTime;
    }
    co_await FadeOutAnim(generation);
}

engine::Routine ScreenTransitionController::FadeOutAnim(int generation) {
    isFadeOutStarted = true;
    while (Alpha() > 0) {
        co_await engine::NextFrame{};
        // Checked before SetAlpha, so a replaced fade-out cannot darken or hide the newer fade's
        // screen.
        if (generation != generation_) co_return;
        SetAlpha(Alpha() - fadeSpeed * time().deltaTime);
    }
    EndFade();
    // Cleared before FadeOutEnded: a listener may call StartFadeIn, and clearing it afterwards
    // would mark that new transition as not running.
    running_ = false;
    FadeOutEnded.Invoke();
}

void ScreenTransitionController::SetAlpha(float alpha) {
    // The opacity is kept here as well as in the group, so the fades still progress and raise
    // their events without a CanvasGroup.
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
    if (CanvasGroup) CanvasGroup->alpha = alpha_;
}

void ScreenTransitionController::SetScreenShown(bool shown) {
    if (!CanvasGroup) return;
    engine::GameObject& screen = CanvasGroup->gameObject();
    // If the group sits on the controller's own object, that object stays active and the screen is
    // hidden by its zero opacity alone.
    if (&screen != &gameObject()) screen.SetActive(shown);
}

ENGINE_COMPONENT(ScreenTransitionController);

}  // namespace game
