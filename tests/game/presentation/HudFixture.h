// The run's level fixture (a real player with test items) with a HUD of the test's own: four heart icons,
// the gold counter (one coin per 0.125 s), three active-item slots with charge badges, the passive items,
// the trinket and the combo, and coin and heart icons for transfers (0.125 s apart). The frame is 1/16 s, so
// that the HUD's times fall on frames exactly. Hearts and test items get sprites of their own, so that a
// test reads what an icon shows by its sprite's id.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/hud/GameUIController.h"
#include "tests/game/run/RunFixture.h"

namespace presentation_tests {

class HudFixture : public run_tests::RunFixture {
public:
    // With the player's gold set first (a continued run).
    explicit HudFixture(int startGold = 0);

    template <class T>
    T* Get(std::string_view path) const {
        engine::GameObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // The sprite id an image shows, or "-" when its object is hidden, "none" without a sprite.
    std::string Shows(std::string_view path) const;
    std::string GoldText() const { return Get<engine::Text>("TestHud/Canvas/Gold/Text")->text(); }
    // A test item granted with a sprite named after it ("test/<Name>.png").
    game::Item* GrantShown(const std::string& name);

    game::GameUIController* ui = nullptr;
};

}  // namespace presentation_tests
