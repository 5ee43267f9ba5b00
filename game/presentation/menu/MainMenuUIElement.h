// One screen of the main menu (the main screen, options, the run choice, ...): shown and hidden by the
// screen stack (MainMenuUIController). Its `type` says which screen it is; content names it "screen", since
// "type" names the component:
//   {"name": "Options", "components": [{"type": "MainMenuUIElement", "screen": "Options"}, ...]}
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace game {

class MainMenuUIController;

// The menu's screens, stored as numbers.
enum class UIElements : std::int32_t {
    None = 0,
    MainMenu = 1,
    Options = 2,
    Challenges = 3,
    StartRun = 4,
    Play = 5,
    Progression = 6,
    Items = 7,
    Achievements = 8,
    Options_Gameplay = 9,
    Options_Controlls = 10,
    Modes = 11,
    Accessibility = 12,
    WeeklyStart = 13,
    ItemBoxesOpen = 14,
    Preperation = 15,
    Run_Difficulty = 16,
    Shop = 17,
    DailyStart = 18,
    DEBUG = 19,
    Leaderboards = 20,
    ChallengesWindow = 21,  // the challenge tiles that lead to the preparation screen
};

class MainMenuUIElement : public engine::Component {
public:
    UIElements type = UIElements::None;
    engine::Ref<game::MainMenuUIController> mainMenuUIController;  // the scene's controller when not set
    bool needLargeBackground = false;                             // designer data, not read

    void Read(engine::FieldReader& r) override;

    // Runs OnActivate, then shows the screen; Deactivate runs OnDeactivate, then hides it.
    void Activate();
    void Deactivate();
    virtual void OnActivate(MainMenuUIController&) {}
    virtual void OnDeactivate(MainMenuUIController&) {}

    // Asks the scene's controller to show the screen of that type.
    static void RequestActivation(UIElements el);

protected:
    void Start() override;

private:
    MainMenuUIController* Controller() const;
};

}  // namespace game

template <>
struct engine::EnumNames<game::UIElements> {
    using T = game::UIElements;
    static constexpr std::pair<std::string_view, T> values[] = {
        {"None", T::None},
        {"MainMenu", T::MainMenu},
        {"Options", T::Options},
        {"Challenges", T::Challenges},
        {"StartRun", T::StartRun},
        {"Play", T::Play},
        {"Progression", T::Progression},
        {"Items", T::Items},
        {"Achievements", T::Achievements},
        {"Options_Gameplay", T::Options_Gameplay},
        {"Options_Controlls", T::Options_Controlls},
        {"Modes", T::Modes},
        {"Accessibility", T::Accessibility},
        {"WeeklyStart", T::WeeklyStart},
        {"ItemBoxesOpen", T::ItemBoxesOpen},
        {"Preperation", T::Preperation},
        {"Run_Difficulty", T::Run_Difficulty},
        {"Shop", T::Shop},
        {"DailyStart", T::DailyStart},
        {"DEBUG", T::DEBUG},
        {"Leaderboards", T::Leaderboards},
        {"ChallengesWindow", T::ChallengesWindow}};
};
