// The level scene of the board's tests with what the drawing tests look at: room views made from a small
// template (a base, an icon and an animator), sprites made in code, the renderer's input listener and a log
// of its events, and stand-ins for the run's progression, the explosions and the HUD's room info.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/graphics/Sprite.h"
#include "game/board/effects/IRoomInfoPanel.h"
#include "game/board/hub/IBoardProgression.h"
#include "game/board/hub/IExplosionEvents.h"
#include "game/board/views/Room_GM.h"
#include "game/generation/settings/LevelGenerator.h"
#include "game/generation/settings/LevelGeneratorParams.h"
#include "game/input/InputListener.h"
#include "tests/game/board/LevelFixture.h"

namespace board_tests {

// The progression with the level and the tips a test chooses.
class StandInProgression : public engine::Component, public game::IBoardProgression {
public:
    std::optional<game::BoardLevelData> level;
    const game::LevelTipsHolder* tips = nullptr;
    std::optional<game::BoardLevelData> GetCurentBoardLevel() const override { return level; }
    const game::LevelTipsHolder* GetCurentTipsHolder() const override { return tips; }
};

// A level generator that only names start cells.
class FixedStarts : public game::LevelGenerator {
public:
    std::vector<Vec2Int> starts;
    bool GenerateLevel(game::LevelMap&, const game::LevelGeneratorParams*, const MinorGenerationParams&,
                       game::SecretRoomGenerator*) override {
        return false;
    }
    std::vector<Vec2Int> GetStartRooms() const override { return starts; }
};

class StandInExplosions : public engine::Component, public game::IExplosionEvents {
public:
    engine::Event<const game::ExplosionArea&> afterExplosion;
    void AddAfterExplosionListener(const engine::Object& owner,
                                   std::function<void(const game::ExplosionArea&)> listener) override {
        afterExplosion.Add(owner, std::move(listener));
    }
};

class StandInRoomInfo : public engine::Component, public game::IRoomInfoPanel {
public:
    struct Shown {
        const game::RoomType* kind;
        int found, total;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown;
    void UpdateText(const game::RoomType* kind, int curentCount, int maxCount) override {
        shown.push_back({kind, curentCount, maxCount});
    }
};

class DrawingFixture : public LevelFixture {
public:
    DrawingFixture();

    // A sprite asset made in code.
    engine::Sprite* Sprite(const std::string& id);
    // The view drawn for an anchor cell, or null.
    game::Room_GM* View(Vec2Int cell) const;
    engine::Color BaseColor(Vec2Int cell) const { return View(cell)->baseRenderer->color; }
    // A stand-in progression in the scene, with a level of that colour and start cells.
    StandInProgression& Progression(engine::Color baseColor, std::vector<Vec2Int> starts);
    // Runs frames until the renderer's drawing has ended (or `seconds` have passed).
    void DrawOneByOne(std::shared_ptr<game::LevelMap> map, double seconds = 5);

    game::InputListener* drawingListener = nullptr;
    std::vector<std::string> events;  // "started", "all" / "one by one", "x,y" per view, "ended"
    int ended = 0;

private:
    FixedStarts starts_;
    game::LevelGeneratorParams params_;
};

}  // namespace board_tests
