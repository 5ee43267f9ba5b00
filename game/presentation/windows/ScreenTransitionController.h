// The transition screen between campaign steps (the progression's ITransitionScreen): a strip of small rooms,
// one per step, with a marker on the step about to start and the step's name, faded in over the board and out
// again. The progression builds the strip once (SetUp), starts every transition (StartFadeIn) and listens to
// the three events; the step is set up while the screen is fully opaque (FadeInEnded).
//
// The screen is the CanvasGroup's object, shown while a transition runs (the controller's own object stays
// active, so that its fade keeps running). A skip never loses the end of the fade-in: asked during the
// fade-in it fades out right after FadeInEnded; asked while opaque it fades out at once; during the fade-out,
// or with no transition running, it does nothing. A new fade-in while one runs replaces it, going on from
// the current opacity, so only one fade ever runs.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/run/progression/ITransitionScreen.h"

namespace game {

class GameProgressionController;
class LevelToTransitionObject;
class TransitionRoom;

class ScreenTransitionController : public ITransitionScreen {
public:
    float fadeSpeed = 2;           // opacity per second
    float transitionDuration = 1;  // seconds the screen stays opaque
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::GameObject> roomsHolder;  // parent of the strip rooms
    engine::Ref<engine::Text> levelNameText;
    engine::Ref<engine::GameObject> youAreHere;  // the marker, moved into the current step's strip room
    engine::Vec3 pointerOffset;                  // the marker's local position inside its room
    bool isFadeInCompleted = false;
    bool isFadeOutStarted = false;
    engine::AssetRef<LevelToTransitionObject> interpreter;
    engine::Color savedColor{1, 1, 1, 1};
    int curentRoom = 0;

    void Read(engine::FieldReader& r) override;

    // Builds the strip for the progression's campaign: a room per step but the last, tinted with the colour
    // of the latest level so far, then the boss room.
    void SetUp(const GameProgressionController& progression) override;
    // Shows the screen with the step's name and fades it in, then out; the marker goes to strip room
    // `curentRoom`.
    void StartFadeIn(int curentRoom, const std::string& levelName) override;
    // The skip (see above).
    void CancelFadeOut() override;
    // Transparent and hidden, both flags cleared.
    void EndFade();

    bool IsRunning() const override { return running_; }
    // The strip rooms, in strip order.
    std::vector<TransitionRoom*> StripRooms() const;

protected:
    void Awake() override;

private:
    engine::Routine FadeAnim(int generation);
    engine::Routine FadeOutAnim(int generation);
    void SetAlpha(float alpha);
    float Alpha() const { return alpha_; }
    void SetScreenShown(bool shown);
    void PlaceMarker();

    float alpha_ = 0;
    int generation_ = 0;  // the running fade's number; an older fade stops at its next step
    bool running_ = false;
    bool skipRequested_ = false;
};

}  // namespace game
