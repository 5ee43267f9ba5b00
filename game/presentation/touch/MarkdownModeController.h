// The mark-down mode of the level HUD: while it is on, taps on the board place, replace and erase the
// player's flags of the selected marker kind instead of using items; holds leave the cursor alone, while
// drags and pinches still move the camera. The HUD panels of items, hearts, gold and combo are dimmed and
// switched off meanwhile. The mode starts off in every level scene and is not saved.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

class GameTilemapController;
class MainTouchController;
class PlaySound;

class MarkdownModeController : public engine::Component {
public:
    struct MarkersData {
        engine::AssetRef<engine::Sprite> MarkerSprite;
        bool hasFlag = true;  // false: the eraser
        engine::AssetRef<engine::Sprite> flagSprite;
        engine::TemplateRef prefab;  // a GameMap_Flag template; its flag type names the kind
        void Read(engine::FieldReader& r);
    };

    engine::Ref<engine::Button> markModeButton;      // switches the mode
    engine::Ref<engine::Button> MarkerSwitchButton;  // cycles the kind; its parent is the marker strip
    engine::Ref<engine::Image> MarkerImage, Marker2Image, Marker3Image, FlagImage, Flag2Image, Flag3Image;
    engine::Ref<engine::Image> switchModeImage;
    engine::AssetRef<engine::Sprite> enableSprite, disableSprite;
    engine::Ref<engine::CanvasGroup> activeItemsGroup, HPGroup, GoldGroup, ComboGroup;
    engine::Ref<engine::GameObject> markDownText;
    bool isMarkedMode = false;
    std::vector<MarkersData> markers;
    int curentIndex = 0;  // the selected entry
    engine::Ref<game::GameTilemapController> gameTilemapController;
    engine::Ref<game::MainTouchController> mainTouchController;
    engine::Ref<game::PlaySound> playSound;  // the marker sound; own object's when not set

    void Read(engine::FieldReader& r) override;

    const MarkersData* selected() const;
    void OnModeClick();
    void OnEnableMode();
    void OnDisableMode();
    void OnMarkerClick();
    // The strip shows the selected kind and the next two.
    void UpdateMarkersHolder();
    // Toggles a flag of the selected kind on the cell; the eraser removes any flag.
    void OnTap(engine::Vec2Int cell);
    void RemoveFlag(engine::Vec2Int cell);
    static void CanvasGroupOnEnable(engine::CanvasGroup* group);
    static void CanvasGroupOnDisable(engine::CanvasGroup* group);

protected:
    void Start() override;

private:
    void ShowMode(bool on);
};

}  // namespace game
