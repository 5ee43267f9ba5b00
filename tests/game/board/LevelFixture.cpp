// The level scene of the board's tests.
#include "tests/game/board/LevelFixture.h"

#include "engine/core/GameObject.h"

namespace board_tests {

// Makes a playable board scene from text and starts it without a display. The constructor
// registers the assets, composes the scene's JSON from a fixed part and the chosen options, loads
// it, runs one frame and then keeps pointers to the hub's parts for the tests. That order matters:
// the scene names assets by id, and the hub is looked up only after its components have started.
// Maps are drawn as text with a fixed set of letters.
ENGINE_COMPONENT(StandInPlayer);

namespace {

// The number is spliced into the type name, so kind 2 gives "flagType": "Flag_2".
std::string Flag(int kind) {
    return R"({"name": "Flag", "components": [{"type": "GameMap_Flag", "flagType": "Flag_)" +
           std::to_string(kind) + R"("}]})";
}

// A bare list of objects without the enclosing brackets, so that the constructor can append more
// before wrapping it. Components refer to each other by scene path, such as "Board/Renderer", so
// renaming or moving an object means changing each path that leads to it.
const char* kBoard = R"(
  {"name": "Camera", "components": [{"type": "Camera"}]},
  {"name": "Board", "components": [
      {"type": "GridMap"}, {"type": "Grid"},
      {"type": "MainGameLevelMapController", "grid": "Board", "LevelMapRenderer": "Board/Renderer"},
      {"type": "GameMapRoomUnlockController"}, {"type": "GameRoomCounter"}, {"type": "GameMapSizeController", "curentMapSize": [5, 3]}],
   "children": [
      {"name": "Renderer", "components": [{"type": "LevelMapRenderer", "grid": "Board", "waitTimeTileGeneration": 0.1}]},
      {"name": "Background", "components": [{"type": "Tilemap"}]},
      {"name": "Markers", "components": [{"type": "Tilemap"}]},
      {"name": "Marks", "components": [{"type": "GameTilemapController", "beckgroundTilemap": "Board/Background",
          "checkedMarkerTilemap": "Board/Markers", "markerTile": "test/Dug",
          "flag_prefab": "test/Flag1", "flag_2_prefab": "test/Flag2"}]},
      {"name": "Cursor", "components": [{"type": "GameSelectTileController", "selectTile": "Board/Cursor/Tile"}],
       "children": [{"name": "Tile"}]},
      {"name": "Input", "components": [{"type": "InputListener"}, {"type": "GameLevelInputManager", "Grid": "Board"}]}]},
  {"name": "Victory", "components": [{"type": "GameVictoryController"}]},
  {"name": "VictoryText", "active": false},
  {"name": "HUD", "components": [{"type": "Canvas"}], "children": [
      {"name": "Button", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "position": [0, 0], "size": [540, 100]},
          {"type": "Image"}]}]})";

}  // namespace

LevelFixture::LevelFixture(const Options& options) {
    auto tile = std::make_unique<engine::Tile>();
    tile->id = "test/Dug";
    content.assets().Add(std::move(tile));
    // The scene itself names only the first two flags; the third is there for tests that fetch its
    // template.
    for (int kind : {1, 2, 3}) content.AddTemplate("test/Flag" + std::to_string(kind), Flag(kind));
    // Runs before the scene is composed and loaded, so the extra objects can use templates added
    // here.
    if (options.prepare) options.prepare(content);
    std::string objects = kBoard;
    if (options.withExplosions) {
        // The explosion controller lives under the board hub.
        const std::string input = R"({"type": "GameLevelInputManager", "Grid": "Board"}]})";
        // The search text ends with the brackets that close the Input object, so the insertion
        // lands right after it, still among the Board's children. It has to match the scene text
        // character for character, spaces included; otherwise nothing is found and the position is
        // meaningless.
        objects.insert(objects.find(input) + input.size(),
                       R"(, {"name": "Explosions", "components": [{"type": "ExplosionController"}]})");
    }
    if (options.standInPlayer)
        objects += R"(, {"name": "Player", "components": [{"type": "StandInPlayer"}]})";
    // The caller passes objects without a leading comma, separated by commas if there are several.
    if (!options.extraObjects.empty()) objects += ", " + options.extraObjects;
    content.AddScene("TestLevel", "{\"objects\": [" + objects + "]}");

    // The presentation and the driver are built on this world, so it comes first.
    world = std::make_unique<engine::World>(content);
    present = std::make_unique<engine::HeadlessPresentation>(*world);
    driver = std::make_unique<engine::HeadlessDriver>(*world);
    world->LoadSceneNow("TestLevel");
    Step();  // every component starts
    hub = game::MainGameLevelMapController::Instance;
    // The object starts inactive in the scene and is linked to the hub only on request.
    if (options.withVictoryText) hub->victoryText = Find("VictoryText");
    unlock = hub->GameMapRoomUnlockController.Get();
    counter = hub->GameRoomCounter.Get();
    marks = hub->GameTilemapController.Get();
    renderer = hub->LevelMapRenderer.Get();
    input = hub->GameLevelInputManager.Get();
    player = world->FindObjectOfType<StandInPlayer>();
}

// A room 'O' has no kind and, like the start 's', opens to all four sides; 'a' and 'b' have no
// exits. For example, "sO.." puts the start on (0,0) and an ordinary room on (1,0). Other letters
// make the kit throw, apart from '.' and '+'. Each call adds four new shapes to the kit, whichever
// letters are used.
std::shared_ptr<game::LevelMap> LevelFixture::Map(const std::vector<std::string>& rows) {
    return std::shared_ptr<game::LevelMap>(kit.Map(rows, {{'O', {&kit.Cell("NESW")}},
                                                          {'s', {&kit.Cell("NESW"), &start}},
                                                          {'a', {&kit.Cell(""), &kindA}},
                                                          {'b', {&kit.Cell(""), &kindB}}}));
}

}  // namespace board_tests
