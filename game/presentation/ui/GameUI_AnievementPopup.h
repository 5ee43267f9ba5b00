// GameUI_AnievementPopup: the popup shown when an achievement unlocks: its icon, name and description, and
// what the unlock pays and the items it grants. It stays `timeAlive` seconds of real time (a paused game does
// not keep it), then removes itself. The window manager creates it from its template under its achievement
// holder.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class Achievment;

class GameUI_AnievementPopup : public engine::Component {
public:
    float timeAlive = 5;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> title, achievementName, description, rewards;
    engine::Ref<engine::Text> unlocks;  // "New items: ..." for the items the unlock grants
    // The inline sprite of each currency in the rewards line, by currency (-1: none).
    std::vector<int> currencySprites;

    void Read(engine::FieldReader& r) override;

    // Fills the popup from the achievement (its texts in the player's language).
    void SetUp(const Achievment& achievement);

protected:
    void Update() override;

private:
    // "+50 <sprite=3>  +1 <sprite=4>": each reward's count and its currency's sprite.
    std::string RewardsLine(const Achievment& achievement) const;
    double shownFor_ = 0;
};

}  // namespace game
