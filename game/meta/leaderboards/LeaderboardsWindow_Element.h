// LeaderboardsWindow_Element: one row of a leaderboard window: the player's name, score and place ("#3"),
// the signed-in player's own name tinted `special`. Reference rows (the period's good and bad scores) show
// only their score beside the template's own label.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class LeaderboardsWindow_Element : public engine::Component {
public:
    engine::Ref<engine::Text> displayName, score, place;
    engine::Ref<engine::Image> image;
    engine::Color special{1.0f, 0.85f, 0.3f, 1.0f};
    bool isPlayer = false;

    void Read(engine::FieldReader& r) override;

    // A player's row; `player` marks the signed-in player's own (found by player id).
    void SetUp(const std::string& name, int scoreValue, int placeValue, bool player);
    // A reference row.
    void SetUp(int scoreValue);
    void SetName(const std::string& playerName);
};

}  // namespace game
