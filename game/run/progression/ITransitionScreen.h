// The transition screen as the progression sees it: the progression builds the screen's strip once
// (SetUp), starts every transition (StartFadeIn), may shorten one (CancelFadeOut) and listens to the three
// events; the step is set up while the screen is fully opaque (FadeInEnded). ScreenTransitionController
// (game/presentation/windows/) implements it; the progression names it in its field or finds it in the
// scene, because presentation builds on the run.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

class GameProgressionController;

class ITransitionScreen : public engine::Component {
public:
    engine::Event<> FadeInStarted, FadeInEnded, FadeOutEnded;

    // Builds the strip for the progression's campaign.
    virtual void SetUp(const GameProgressionController& progression) = 0;
    // Shows the screen with the step's name and fades it in, then out; the marker goes to strip room
    // `curentRoom`.
    virtual void StartFadeIn(int curentRoom, const std::string& levelName) = 0;
    // Asks for the fade-out to come as soon as it may.
    virtual void CancelFadeOut() = 0;
    // Whether a transition runs.
    virtual bool IsRunning() const = 0;

    // The first transition screen of the world's scenes, or null.
    static ITransitionScreen* Find(const engine::World& world);
};

}  // namespace game
