// A leaderboard row.
#include "game/meta/leaderboards/LeaderboardsWindow_Element.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

// Fills a leaderboard row's texts from plain values. The four-argument SetUp goes through SetName
// and the score-only SetUp, so player rows and reference rows write their score the same way, and
// a text that is not set is skipped.
void LeaderboardsWindow_Element::Read(engine::FieldReader& r) {
    r.Field("displayName", displayName);
    r.Field("score", score);
    r.Field("place", place);
    r.Field("image", image);
    r.Field("special", special);
}

void LeaderboardsWindow_Element::SetUp(const std::string& name, int scoreValue, int placeValue, bool player) {
    isPlayer = player;
    // Nothing here puts the template's colour back, so a row tinted once stays tinted.
    if (player && displayName) displayName->color = special;
    SetName(name);
    SetUp(scoreValue);
    if (place) place->SetText("#" + std::to_string(placeValue));
}

void LeaderboardsWindow_Element::SetUp(int scoreValue) {
    if (score) score->SetText(std::to_string(scoreValue));
}

void LeaderboardsWindow_Element::SetName(const std::string& playerName) {
    if (displayName) displayName->SetText(playerName);
}

ENGINE_COMPONENT(LeaderboardsWindow_Element);

}  // namespace game
