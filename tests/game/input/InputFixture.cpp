// The level scene of the input tests.
#include "tests/game/input/InputFixture.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/render/Tilemap.h"
#include "game/map/GridMap.h"

namespace presentation_tests {

namespace {

const char* kLanguage =
    R"({"type": "LocalizationData", "id": "Language_Test", "lc_LanguageDisplayName": "Test",
    "lc_fileName": "Test", "language": "en"})";
// Test_Empty has an entry whose text is empty, which is a different case from an id with no entry
// at all.
const char* kTable = R"({"localizationText": [
    {"id": "RoomType_Name_Secret", "text": "Secret Room"}, {"id": "RoomType_Name_Start", "text": "Entrance"},
    {"id": "RoomType_Name_RedSecret", "text": "Red Room"}, {"id": "RoomType_Name_Boulder", "text": "Boulder Room"},
    {"id": "Test_Help", "text": "Dig next to a room"}, {"id": "Test_Empty", "text": ""},
    {"id": "Room_Description_0", "text": "Next to many doors"}, {"id": "Room_Description_1", "text": "Behind a wall"}]})";

// A bare run of objects with no enclosing array and no comma at the end, because the constructor
// wraps it and may append more. Paths such as HUD/Strip/First join parent and child names, so
// renaming or moving an object means changing the references here and the lookups in the
// constructor. Camera and Bounds sit at (2.5, 1.5), the middle of a 5 x 3 board of unit cells. A
// boardMargin of 0.3125 on both sides of five columns gives 5.625 units, which at 96 pixels each
// is the screen width of 540.
const char* kScene = R"(
  {"name": "Localization", "components": [{"type": "MainLocalizationController",
      "default_LocalizationData": "Language_Test", "all_languages": ["Language_Test"]}]},
  {"name": "Camera", "position": [2.5, 1.5, -10], "components": [
      {"type": "Camera", "orthographicSize": 5}, {"type": "CameraController", "speed": 2},
      {"type": "CameraBoundsController"}]},
  {"name": "Bounds", "position": [2.5, 1.5, 0], "components": [{"type": "CameraBounds2D", "scaleBound": [5, 3]}]},
  {"name": "Board", "components": [
      {"type": "GridMap"}, {"type": "Grid"},
      {"type": "MainGameLevelMapController", "grid": "Board"},
      {"type": "GameMapRoomUnlockController"}, {"type": "GameRoomCounter"},
      {"type": "GameMapSizeController", "curentMapSize": [5, 3]}],
   "children": [
      {"name": "Background", "components": [{"type": "Tilemap"}]},
      {"name": "Markers", "components": [{"type": "Tilemap"}]},
      {"name": "Marks", "components": [{"type": "GameTilemapController", "beckgroundTilemap": "Board/Background",
          "checkedMarkerTilemap": "Board/Markers", "markerTile": "test/Dug",
          "flag_prefab": "test/Flag1", "flag_2_prefab": "test/Flag2"}]},
      {"name": "Input", "components": [{"type": "InputListener", "ListenerName": "Level"},
                                       {"type": "GameLevelInputManager", "Grid": "Board"}]}]},
  {"name": "Reader", "components": [{"type": "InputReader"}]},
  {"name": "Touch", "components": [{"type": "MainTouchController"}]},
  {"name": "CameraInput", "components": [
      {"type": "MainCameraController", "minCameraZoomValue": 3, "maxCameraZoomValue": 8, "cameraZoomSpeed": 50,
       "boardMargin": 0.3125}]},
  {"name": "Player", "components": [{"type": "StandInPlayer"}]},
  {"name": "Window", "active": false, "components": [{"type": "InputListener", "ListenerName": "Window", "InputGroup": 10}]},
  {"name": "HUD", "components": [{"type": "Canvas"}], "children": [
      {"name": "Button", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 100]},
          {"type": "Image"}, {"type": "Button"}]},
      {"name": "Mode", "components": [
          {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "size": [80, 80]},
          {"type": "Image"}, {"type": "Button"}]},
      {"name": "Strip", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}],
       "children": [
          {"name": "Switch", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
              "pivot": [0, 1], "size": [80, 80]}, {"type": "Image"}, {"type": "Button"}]},
          {"name": "First", "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false}]},
          {"name": "Second", "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false}]},
          {"name": "Third", "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false}]}]},
      {"name": "Caption", "components": [{"type": "RectTransform"}]},
      {"name": "Markdown", "components": [{"type": "MarkdownModeController",
          "markModeButton": "HUD/Mode", "MarkerSwitchButton": "HUD/Strip/Switch",
          "MarkerImage": "HUD/Strip/First", "Marker2Image": "HUD/Strip/Second", "Marker3Image": "HUD/Strip/Third",
          "markDownText": "HUD/Caption",
          "markers": [{"MarkerSprite": "test/Red", "prefab": "test/Flag1"},
                      {"MarkerSprite": "test/Blue", "prefab": "test/Flag2"},
                      {"MarkerSprite": "test/Eraser", "hasFlag": false}]}]}]})";

// The first raw string ends right after Flag_, so the number completes the value: Flag(2) yields
// the flagType Flag_2.
std::string Flag(int kind) {
    return R"({"name": "Flag", "components": [{"type": "GameMap_Flag", "flagType": "Flag_)" +
           std::to_string(kind) + R"("}]})";
}

// Registers a default-made asset, for ids that only have to be found. The id is set before the
// move, because the local pointer is null afterwards and content owns the object.
template <class T>
void AddAsset(engine::Content& content, const std::string& id) {
    auto asset = std::make_unique<T>();
    asset->id = id;
    content.assets().Add(std::move(asset));
}

}  // namespace

// The order matters: files, loaded content, assets and templates, the scene that names them, then
// the world that loads it. The public pointers are filled last and are borrowed from the world or
// from content, so none may be used once the fixture is gone.
InputFixture::InputFixture(const std::string& extraObjects,
                           const std::function<void(engine::Content&)>& prepare) {
    folder.Write("project.json", R"({"bootScene": "InputLevel"})");
    folder.Write("assets/languages/Test.json", kLanguage);
    folder.Write("lang/Test.json", kTable);
    content.Load();
    // Runs before the scene is added, so whatever extraObjects refers to can be registered here.
    // The default is an empty function, and calling one would throw.
    if (prepare) prepare(content);
    // The scene's listeners name no manager, so the shared one has to stand under the default id
    // before the scene loads.
    AddAsset<game::InputManager_SO>(content, game::InputListener::kDefaultManagerId);
    AddAsset<engine::Tile>(content, "test/Dug");
    for (const char* sprite : {"test/Red", "test/Blue", "test/Eraser"})
        AddAsset<engine::Sprite>(content, sprite);
    // Gives test/Flag1 and test/Flag2, which the scene names both as the tilemap controller's
    // prefabs and as those of the first two markers.
    for (int kind : {1, 2}) content.AddTemplate("test/Flag" + std::to_string(kind), Flag(kind));
    std::string objects = kScene;
    // JSON allows no trailing comma, so one is added only when something follows. Callers pass
    // plain objects, without a leading comma or brackets.
    if (!extraObjects.empty()) objects += ", " + extraObjects;
    content.AddScene("InputLevel", "{\"objects\": [" + objects + "]}");

    world = std::make_unique<engine::World>(content);
    // The presentation and the driver are built on the world and, as later members, are destroyed
    // before it.
    present = std::make_unique<engine::HeadlessPresentation>(*world);
    driver = std::make_unique<engine::HeadlessDriver>(*world);
    world->LoadSceneNow("InputLevel");
    // The scene gives the hub only its grid. Its links to the input manager and the tilemap
    // controller are filled in by the components themselves, so a frame runs before they are read
    // below.
    Step();
    routing = content.assets().Get<game::InputManager_SO>(game::InputListener::kDefaultManagerId);
    hub = game::MainGameLevelMapController::Instance;
    cursor = hub->GameLevelInputManager.Get();
    levelListener = cursor->Listener.Get();
    // The window is still inactive here, so this lookup has to reach inactive objects, as
    // ShowWindow's does.
    windowListener = Get<game::InputListener>("Window");
    touch = Get<game::MainTouchController>("Touch");
    cameraInput = Get<game::MainCameraController>("CameraInput");
    camera = Get<engine::Camera>("Camera");
    markdown = Get<game::MarkdownModeController>("HUD/Markdown");
    marks = hub->GameTilemapController.Get();
    player = world->FindObjectOfType<board_tests::StandInPlayer>();

    // A 5 x 3 board: the start room in the middle, secret rooms of three kinds, two of them in the east
    // corners, in counting order red (4,2), secret (0,1), boulder (4,0).
    std::shared_ptr<game::LevelMap> map =
        kit.Map({"OOOOb", "asOOO", "OOOOc"}, {{'O', {&kit.Cell("NESW")}},
                                              {'s', {&kit.Cell("NESW"), &start}},
                                              {'a', {&kit.Cell(""), &secret}},
                                              {'b', {&kit.Cell(""), &red}},
                                              {'c', {&kit.Cell(""), &boulder}}});
    // The rows are written from the top down: the b ending the first string is cell (4,2), and the
    // a opening the second is (0,1).
    hub->SetUpLevel(std::move(map), true);
}

// Uses the camera as it stands at the call, so a point taken before a pan or zoom no longer fits
// the cell. With the camera as loaded, cell (1,2) has its centre one unit left of and one above
// the camera, which gives (270 - 96, 480 + 96) = (174, 576).
Vec2 InputFixture::ScreenOf(Vec2Int cell) const {
    return camera->WorldToScreenPoint(hub->grid->GetCellCenter(cell)).xy();
}

void InputFixture::Tap(Vec2 point, bool mouse) {
    if (mouse)
        present->scripted->MouseDown(point);
    else
        present->scripted->TouchDown(0, point);
    // The press gets a frame of its own, so that it is seen before the release arrives.
    Step();
    if (mouse)
        present->scripted->MouseUp(point);
    else
        present->scripted->TouchUp(0, point);
    // The release is handled in this frame, so callers can check the result at once.
    Step();
}

// Lists the calls in the order recorded since the fixture was built. Nothing here clears them, so
// a later check sees the earlier calls too.
std::vector<std::string> InputFixture::PlayerCalls() const {
    std::vector<std::string> lines;
    for (const auto& call : player->calls)
        lines.push_back(call.what + " (" + std::to_string(call.cell.x) + "," + std::to_string(call.cell.y) +
                        ")");
    return lines;
}

// The window's listener joins or leaves the routing within this call, so tests can check who holds
// input without stepping a frame.
void InputFixture::ShowWindow(bool shown) {
    Find("Window")->SetActive(shown);
}

}  // namespace presentation_tests
