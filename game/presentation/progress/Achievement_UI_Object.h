// Achievement_UI_Object: one achievement's tile in the achievement collection: its icon when unlocked, the
// locked face when not, and its name and description (shown also when locked). It is a touch-select
// button: selecting it shows its texts (in its own panel, or in the collection's shared one).
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/ui/TouchSelectButton.h"

namespace game {

class Achievment;

class Achievement_UI_Object : public TouchSelectButton {
public:
    engine::AssetRef<Achievment> achievment;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> textBackground;  // the name and description panel; may be absent
    engine::Ref<engine::Text> nameText, descriptionText, lockedText, unlockedText;
    engine::AssetRef<engine::Sprite> ach_normalSprite;  // none: the achievement's own sprite
    engine::AssetRef<engine::Sprite> lockedSprite;
    bool isUnlocked = false;  // as last set up

    void Read(engine::FieldReader& r) override;

    // Shows the tile as unlocked or locked, with the achievement's texts in the player's language.
    void SetUp(bool unlocked, bool hideName, bool hideDescription);

protected:
    void Start() override;
};

}  // namespace game
