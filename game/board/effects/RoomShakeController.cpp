// Explosion shakes of the room views.
#include "game/board/effects/RoomShakeController.h"

#include <cstdlib>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/board/views/Room_GM.h"

namespace game {

// Turns an explosion into a timed wave of hit animations on the room views. Start subscribes to
// the explosion source, and every report starts an ExplosionAnim coroutine, which calls AddShake
// for the cells of one ring after another. Waves may overlap, since each coroutine keeps its own
// copy of the area.
void RoomShakeController::Read(engine::FieldReader& r) {
    r.Field("ExplosionController", ExplosionController);
    r.Field("LevelMapRenderer", LevelMapRenderer);
    r.Field("explosionDelay", explosionDelay);
}

void RoomShakeController::Start() {
    if (!LevelMapRenderer && MainGameLevelMapController::Instance)
        LevelMapRenderer = MainGameLevelMapController::Instance->LevelMapRenderer;
    if (!ExplosionController)
        ExplosionController =
            dynamic_cast<engine::Component*>(world().FindObjectOfType<IExplosionEvents>(true));
    if (auto* explosions = dynamic_cast<IExplosionEvents*>(ExplosionController.Get()))
        explosions->AddAfterExplosionListener(*this, [this](const ExplosionArea& e) { OnExplosion(e); });
}

void RoomShakeController::OnExplosion(const ExplosionArea& explosion) {
    StartCoroutine(ExplosionAnim(explosion));
}

engine::Routine RoomShakeController::ExplosionAnim(ExplosionArea explosion) {
    co_await engine::WaitForSeconds{explosionDelay};
    int left = static_cast<int>(explosion.areaHit.size());
    // Twice the range reaches the corners of a square area: at range 2, the corner offset (2,2)
    // has Manhattan distance 4.
    for (int ring = 0; ring <= 2 * explosion.range; ++ring) {
        bool shook = false;
        for (engine::Vec2Int cell : explosion.areaHit) {
            if (std::abs(cell.x - explosion.position.x) + std::abs(cell.y - explosion.position.y) != ring)
                continue;
            AddShake(cell);
            --left;
            shook = true;
        }
        // A ring without hit cells costs no wait, so the next occupied ring follows directly.
        if (shook) co_await engine::WaitForSeconds{explosionDelay};
        // `left` counts cells handled, with or without a view, and ends the loop once none remain.
        if (left < 1) break;
    }
}

void RoomShakeController::AddShake(engine::Vec2Int tilePos) {
    Room_GM* view = nullptr;
    // Cells without a drawn view, or whose view has no animator, are passed over.
    if (!LevelMapRenderer || !LevelMapRenderer->TryGetRoom_GM(tilePos, view) || !view->animator) return;
    view->animator->SetTrigger("Explosion");
    view->animator->SetBool("SkipAppear", true);
}

ENGINE_COMPONENT(RoomShakeController);

}  // namespace game
