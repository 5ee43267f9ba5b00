// The board's explosions: carries an Explosion out on the unlock grid, the markers and the renderer, raises
// the explosion events, and shows the visuals of real explosions from its queue, one a frame at most and
// `delaySec` apart. It lives on a child object of the board hub (ExplosionController::Of finds it there).
#pragma once

#include <deque>
#include <memory>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/board/hub/IExplosionEvents.h"
#include "game/run/explosions/Explosion.h"

namespace game {

class GameMapRoomUnlockController;
class GameTilemapController;
class LevelMapRenderer;
class MainGameLevelMapController;

// The visual of real explosions.
class ExplosionDataHolder_SO : public engine::DataAsset {
public:
    engine::TemplateRef ExplosionPrefab;

    void Read(engine::FieldReader& r) override { r.Required("ExplosionPrefab", ExplosionPrefab); }
    // The filled square of that size around the cell.
    static std::vector<engine::Vec2Int> GetExplosionRange(int range, engine::Vec2Int pos);
};

class ExplosionController : public engine::Component, public IExplosionEvents {
public:
    // (explosion, result); the result is null in the before-event.
    using ExplosionEvent = engine::Event<Explosion&, ExplosionResult*>;
    // Real explosions waiting for their visual, oldest first.
    class ExplosionQueue {
    public:
        using Entry = std::pair<std::shared_ptr<Explosion>, std::shared_ptr<ExplosionResult>>;
        void Add(std::shared_ptr<Explosion> explosion, std::shared_ptr<ExplosionResult> result) {
            entries_.emplace_back(std::move(explosion), std::move(result));
        }
        bool Get(std::shared_ptr<Explosion>& explosion, std::shared_ptr<ExplosionResult>& result);
        bool IsEmpty() const { return entries_.empty(); }

    private:
        std::deque<Entry> entries_;
    };

    engine::AssetRef<ExplosionDataHolder_SO> data;
    // Taken from the board hub when not set.
    engine::Ref<game::GameMapRoomUnlockController> GameMapRoomUnlockController;
    engine::Ref<game::LevelMapRenderer> LevelMapRenderer;
    engine::Ref<game::GameTilemapController> GameTilemapController;
    float delaySec = 0.2f;
    ExplosionEvent onBeforeExplosion, onAfterExplosion, onAfterExplosion_fake, gameObjectExplosionCreated;
    float curentDelay = 0;
    engine::Ref<MainGameLevelMapController> main;
    ExplosionQueue queue;

    void Read(engine::FieldReader& r) override;

    // The board's explosion controller: the first one on the hub's object or below it.
    static ExplosionController* Of(const MainGameLevelMapController& main);

    // The explosion itself, without the explosion's own callbacks (Explosion::Explode and Explode_Fake run
    // those around these).
    std::shared_ptr<ExplosionResult> Explode(const std::shared_ptr<Explosion>& explosion);
    std::shared_ptr<ExplosionResult> Explode_Fake(const std::shared_ptr<Explosion>& explosion);
    // Shows one queued explosion: its visual (gone 1 s later) and the rooms it uncovered.
    void CreateExplosionPrefab(Explosion& explosion, ExplosionResult& result);

    // The board's effects hear every real and fake explosion.
    void AddAfterExplosionListener(const engine::Object& owner,
                                   std::function<void(const ExplosionArea&)> listener) override;

protected:
    void Start() override;
    void Update() override;

private:
    // The area, the cells still covered in it, and each of them dug: a room uncovered or the cell marked.
    std::shared_ptr<ExplosionResult> Dig(const Explosion& explosion, bool drawAtOnce);
    void TakeBoardParts();
};

}  // namespace game
