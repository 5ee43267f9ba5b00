// A small level scene for the progression's tests: the progression with a campaign of recording steps and the
// plain run's challenge set-up, the transition screen on a HUD canvas (fast fades), the transition's input,
// the help popup with an English table, the item pools (filled with A and B; the catalogue knows only A), the
// run's statistics, and the autosave over a profile store on disk
// (FoundationWorld), so a run can be saved, the game quit and the run continued.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/runsave/GameLevelSaveLoadController.h"
#include "game/presentation/windows/LevelHelpWindowController.h"
#include "game/presentation/windows/ScreenTransitionController.h"
#include "game/run/campaign/ProgressionAction.h"
#include "game/run/endofrun/StatisticsController.h"
#include "game/run/progression/GameProgressionController.h"
#include "tests/game/foundation/FoundationWorld.h"

namespace run_tests {

// Every step run, as "<step id> <actionCount after advancing>".
inline std::vector<std::string> stepsRun;

// A step that records itself; its transition name is its `name`.
class RecordingStep : public game::ProgressionAction {
public:
    std::string name;
    void Read(engine::FieldReader& r) override {
        ProgressionAction::Read(r);
        r.Field("name", name);
    }
    void DoAction(game::GameProgressionController& p, game::MainGameLevelMapController*) override {
        stepsRun.push_back(id + " " + std::to_string(p.actionCount));
    }
    std::string GetTransitionName(game::GameProgressionController&) override { return name; }
};

// Steps: 0 "test/Enter" (transition, level 1), 1 "test/Quiet" (no transition), 2 "test/Enter" (level 2);
// help for steps 0 (a text) and 2 (empty). The strip: a room per "test/Enter" step, then the boss room.
inline const char* kProgressionAssets = R"([
  {"type": "LocalizationData", "id": "test/English", "lc_LanguageDisplayName": "English", "lc_fileName": "English",
   "language": "en"},
  {"type": "RecordingStep", "id": "test/Enter", "needTransition": true, "name": "Enter"},
  {"type": "RecordingStep", "id": "test/Quiet"},
  {"type": "Progression_OnVictory", "id": "test/Victory", "needTransition": true},
  {"type": "LevelData", "id": "test/Level1", "levelId": 1, "levelName": "One", "generatorParams": null, "baseColor": "#ff0000"},
  {"type": "LevelData", "id": "test/Level2", "levelId": 2, "levelName": "Two", "generatorParams": null, "baseColor": "#0000ff"},
  {"type": "CampaingHelpData", "id": "test/Help", "helpDatas": [{"levelIndex": 0, "helpText": "Dig!"}, {"levelIndex": 2}]},
  {"type": "CompainLevelsData_SO", "id": "test/Campaign", "CampaignName": "Test_C", "helpData": "test/Help", "levels": [
      {"levelAction": "test/Enter", "level": "test/Level1"}, {"levelAction": "test/Quiet"},
      {"levelAction": "test/Enter", "level": "test/Level2"}]},
  {"type": "ItemHolder_SO", "id": "test/Defaults", "items": ["test/A", "test/B"]},
  {"type": "ItemHolder_SO", "id": "test/Catalogue", "items": ["test/A"]},
  {"type": "ChallengeRunController", "id": "test/Registry"},
  {"type": "SetUpChallenge_Action", "id": "test/SetUp", "ChallengeRunController": "test/Registry"},
  {"type": "RoomType", "id": "test/Secret", "typeId": 12, "typeName": "Secret", "isSecretRoom": true},
  {"type": "RoomType", "id": "test/Red", "typeId": 16, "typeName": "Red", "isSecretRoom": true},
  {"type": "LevelToTransitionObject", "id": "test/Strip", "bossRoom": "test/Boss",
   "interpreterDatas": [{"action": "test/Enter", "TransitionRoom": "test/Room"}]}
])";

inline const char* kStripRoom = R"({"name": "StripRoom", "components": [
    {"type": "RectTransform"}, {"type": "TransitionRoom", "room": "Room", "bridge": "Bridge"}], "children": [
    {"name": "Room", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Bridge", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";

inline const char* kProfile = R"({"objects": [{"name": "Profile",
    "components": [{"type": "SaveLoadController", "mainMenuSceneName": "MainMenu"}],
    "children": [{"name": "GameSave", "components": [{"type": "GameLevelSaveLoadController"}]}]},
  {"name": "Localization", "components": [{"type": "MainLocalizationController",
      "default_LocalizationData": "test/English", "all_languages": ["test/English"]}]}]})";

inline const char* kProgressionLevel = R"({"objects": [
  {"name": "AutoSave", "components": [{"type": "AutoSaveController"}]},
  {"name": "HUD", "components": [{"type": "Canvas"}], "children": [
    {"name": "Transition", "components": [{"type": "ScreenTransitionController", "fadeSpeed": 4,
        "transitionDuration": 0.5, "CanvasGroup": "HUD/Transition/Screen", "roomsHolder": "HUD/Transition/Screen/Rooms",
        "levelNameText": "HUD/Transition/Screen/Name", "youAreHere": "HUD/Transition/Screen/Marker",
        "interpreter": "test/Strip"}],
     "children": [{"name": "Screen", "components": [{"type": "CanvasGroup"}], "children": [
        {"name": "Rooms"}, {"name": "Name", "components": [{"type": "Text"}]}, {"name": "Marker"}]}]},
    {"name": "TransitionInput", "components": [{"type": "InputListener"}]},
    {"name": "Help", "components": [{"type": "LevelHelpWindowController", "window": "HUD/Help/Window",
        "text": "HUD/Help/Window/Text"}], "children": [{"name": "Window", "children": [
        {"name": "Text", "components": [{"type": "Text"}]}]}]}]},
  {"name": "Statistics", "components": [{"type": "StatisticsController", "ChallengeRunController": "test/Registry",
      "secretRooms": ["test/Secret", "test/Red"]}]},
  {"name": "Progression", "components": [{"type": "GameProgressionController", "compainData": "test/Campaign",
      "victoryAction": "test/Victory", "TransitionScreenInput": "HUD/TransitionInput", "all_items": "test/Catalogue",
      "ChallengeRunController": "test/Registry", "essentialActions": ["test/SetUp"]}],
   "children": [{"name": "Pools", "components": [{"type": "ItemPoolController", "itemPools": ["Progression/Pools/Treasure"],
       "breakfastPool": "Progression/Pools/Treasure", "default_items": "test/Defaults"}],
     "children": [{"name": "Treasure", "components": [{"type": "ItemPool", "removeItemOnGet": true}]}]}]}
]})";

class ProgressionFixture {
public:
    // `extraAssets` (a JSON array) and `extraObjects` (scene objects) join the fixture's; `texts` is the
    // English table's entries.
    explicit ProgressionFixture(const std::string& extraAssets = "[]", const std::string& extraObjects = "",
                                const std::string& texts = R"({"id": "help_Help_0", "text": "Dig!"})")
        : game({{"assets/test.json", kProgressionAssets},
                {"assets/extra.json", extraAssets},
                {"templates/test/Room.json", kStripRoom},
                {"templates/test/Boss.json", kStripRoom},
                {"templates/test/A.json",
                 R"({"name": "A", "components": [{"type": "Item", "Name": "A", "pools": ["trasure"]}]})"},
                {"templates/test/B.json",
                 R"({"name": "B", "components": [{"type": "Item", "Name": "B", "pools": ["trasure"]}]})"},
                {"lang/English.json", R"({"localizationText": [)" + texts + "]}"}}) {
        game.Scene("Boot", kProfile);
        std::string level = kProgressionLevel;
        if (!extraObjects.empty()) level.insert(level.rfind(']'), ", " + extraObjects);
        game.Scene("Level", level);
        game.Scene("MainMenu", R"({"objects": []})");
        stepsRun.clear();
    }

    // Boots the profile and opens the level scene; its progression starts the first step.
    void Play() {
        game.Load();
        game.Load("Level");
        game.Frame();
    }
    // Quits the game (the profile is on disk) and plays again.
    void Continue() {
        game.Frame();  // the profile write requested by the last save
        game.Relaunch();
        stepsRun.clear();
        Play();
    }
    // Runs frames until the current transition has ended.
    void FinishTransition() {
        game.driver->RunUntil([this] { return !Screen().IsRunning(); }, 2000);
    }

    game::GameProgressionController& Progression() { return *game::GameProgressionController::Instance; }
    game::ScreenTransitionController& Screen() {
        return *game.world->FindObjectOfType<game::ScreenTransitionController>(true);
    }
    // The help popup's text while it is shown, else empty.
    std::string HelpShown() const {
        auto* help = game.world->FindObjectOfType<game::LevelHelpWindowController>(true);
        return help->window->activeSelf() ? help->text->text() : std::string();
    }
    game::StatisticsController& Statistics() { return *game::StatisticsController::Instance; }
    game::GameLevelSaveLoadController& RunSave() {
        return *game.world->FindObjectOfType<game::GameLevelSaveLoadController>(true);
    }
    // The progression's saved part, or null.
    std::shared_ptr<game::ProgressionSaveData> SavedPart() {
        std::shared_ptr<game::ProgressionSaveData> part;
        RunSave().GetSaveData().TryGetData("GameLevelProgressionSave", part);
        return part;
    }

    foundation_tests::FoundationWorld game;
};

}  // namespace run_tests
