// The end-of-run window of the HUD, for a defeat (the HUD's game-over screen) and for a victory (its victory
// screen): the play time, the levels won out of the run's levels, the pictures of every item gained and the
// icons of every secret room found. The player may hide it to look at the board and show it again.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/run/endofrun/StatisticsController.h"

namespace game {

class InputListener;
class RoomType;

class GameOverScreenController : public engine::Component {
public:
    engine::Ref<game::InputListener> InputListener;
    engine::Ref<engine::Text> Title, description, levelText, levelCount, itemsTitle, roomsTitle;
    engine::Ref<engine::GameObject> itemHolder, roomIconHolder;
    engine::TemplateRef itemPrefab;  // an image: item pictures and room icons
    engine::Ref<engine::Button>
        buttonShowWindow;  // shows the window again after it was hidden; may be absent
    std::vector<StatisticsController::CollectedItem> items;
    std::vector<const RoomType*> rooms;
    int levelInt = 0;
    int maxlevel = 0;
    bool isSkip = false;
    bool isHiden = false;
    bool notFirstShow = false;
    engine::Ref<game::InputListener> mouseListenre;  // the camera's own listener, kept while hidden

    void Read(engine::FieldReader& r) override;

    // Fills the window from the statistics of the run that ended and shows it.
    void SetUp(const StatisticsController& statistics);
    // Shows every part of the summary (the pictures are made the first time only).
    void FullSkip();
    // Hides a shown window, or shows a hidden one.
    void HideShowWindow();
    void Skip() { isSkip = true; }

protected:
    void Awake() override;

private:
    void Show(engine::Component* part, bool shown);
    void AddPicture(engine::GameObject& holder, engine::Sprite* sprite);
};

}  // namespace game
