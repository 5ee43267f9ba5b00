// The drawing tests' level scene.
#include "tests/game/board/DrawingFixture.h"

#include "engine/core/GameObject.h"

namespace board_tests {

// Extends the level scene with what is needed to observe drawing: a view template for the
// renderer, an input listener and a log of the renderer's events. The listeners append to the log
// in the order the events fire, so a test can compare a whole drawing as a list of strings. The
// end event also raises a counter, which the frame loop in DrawOneByOne watches to know when to
// stop.
DrawingFixture::DrawingFixture() {
    content.AddTemplate("test/View", R"({"name": "View", "components": [
        {"type": "SpriteRenderer"}, {"type": "Animator"}, {"type": "Room_GM", "iconRenderer": "Icon"}],
        "children": [{"name": "Icon", "components": [{"type": "SpriteRenderer"}]}]})");
    renderer->roomViewTemplate = content.FindTemplate("test/View");
    // Half the wait of 0.1 that the board scene gives the renderer.
    renderer->waitTimeTileGeneration = 0.05f;
    drawingListener = Find("Board/Renderer")->AddComponent<game::InputListener>();
    renderer->InputListener = drawingListener;
    renderer->onRenderStarted.Add([this] { events.push_back("started"); });
    renderer->onRenderIsAll.Add([this](bool all) { events.push_back(all ? "all" : "one by one"); });
    renderer->onRoomRender.Add([this](game::Room_GM& view) {
        events.push_back(std::to_string(view.position.x) + "," + std::to_string(view.position.y));
    });
    renderer->onRenderEnded.Add([this] {
        events.push_back("ended");
        ++ended;
    });
}

engine::Sprite* DrawingFixture::Sprite(const std::string& id) {
    auto sprite = std::make_unique<engine::Sprite>();
    sprite->id = id;
    // The asset store takes ownership and returns its general asset type, hence the cast.
    return static_cast<engine::Sprite*>(content.assets().Add(std::move(sprite)));
}

game::Room_GM* DrawingFixture::View(Vec2Int cell) const {
    game::Room_GM* view = nullptr;
    renderer->TryGetRoom_GM(cell, view);
    return view;
}

// The level points at members of the fixture, so a second call also changes the start cells seen
// through an earlier progression.
StandInProgression& DrawingFixture::Progression(engine::Color baseColor, std::vector<Vec2Int> starts) {
    starts_.starts = std::move(starts);
    params_.LevelGenerator = &starts_;
    auto* progression = world->CreateObject("Progression")->AddComponent<StandInProgression>();
    progression->level = game::BoardLevelData{&params_, baseColor};
    return *progression;
}

void DrawingFixture::DrawOneByOne(std::shared_ptr<game::LevelMap> map, double seconds) {
    // Read before the drawing starts, so that one ending inside the call still counts.
    const int before = ended;
    renderer->StartRenderMap(std::move(map));
    // The limit is in game time. Running into it returns quietly, so a test that needs a finished
    // drawing checks `ended`.
    const double end = world->time().time + seconds;
    while (ended == before && world->time().time < end) Step();
}

}  // namespace board_tests
