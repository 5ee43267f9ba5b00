// WeeklyRunSrartButton: a main-menu button of the weekly or the daily run. It counts down to the mode's next
// period; once the period has been attempted it is greyed, its countdown red. With `startOnClick` its click
// begins the period's attempt (refused when the period was attempted: the button is not the only guard) and
// starts the run through the menu's run start (the saved run replaced, the loading screen, the level scene);
// without it the click names the period's run in the run-start agent (when there is one) and the transition
// button on its object opens the mode's start window.
//   {"type": "WeeklyRunSrartButton", "runStartType": "daily", "timeText": "Time", "loader": "/Loader",
//    "ChallengeRunController": "challenges/Registry", "startOnClick": true}
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class ChallengeRunController;
class MainMenuUIController;
class SceneLoader;
class TimedRunController;

class WeeklyRunSrartButton : public engine::Component {
public:
    enum class RunType : std::int32_t { daily = 1, weekly = 2 };

    engine::Ref<game::MainMenuUIController> MainMenuUIController;
    engine::AssetRef<game::ChallengeRunController> ChallengeRunController;
    engine::Ref<SceneLoader> loader;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Button> Button;  // own object's when not set
    RunType runStartType = RunType::weekly;
    bool startOnClick = true;
    engine::Color attemptedColor{0.9f, 0.0f, 0.0f, 1.0f};

    void Read(engine::FieldReader& r) override;

    // The controller of its mode (null when there is none).
    TimedRunController* Mode() const;
    // Greys the button when the period was attempted and shows the countdown (each physics step).
    void SetUp();
    // The run-start agent's run := the period's run of its mode; nothing without an agent.
    void SetAgent();
    // Begins the period's attempt and starts its run; false when refused.
    bool OnClick();

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Color openColor_{1, 1, 1, 1};
};

}  // namespace game

template <>
struct engine::EnumNames<game::WeeklyRunSrartButton::RunType> {
    using T = game::WeeklyRunSrartButton::RunType;
    static constexpr std::pair<std::string_view, T> values[] = {{"daily", T::daily}, {"weekly", T::weekly}};
};
