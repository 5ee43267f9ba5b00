// The HUD fixture.
#include "tests/game/presentation/HudFixture.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "game/run/player/HpObject.h"

namespace presentation_tests {

namespace {

// Builds the HUD's object tree as JSON text, registers the sprites, material and templates used
// with it, and creates the HUD in the world of the base fixture's player. The string builders feed
// the constructor, which fills the content first and instantiates second. Tests then change the
// player's state and read the panels back by object path through Shows, or hand out items with
// GrantShown. The names in the JSON are thus shared three ways: by the tree, by the controllers'
// fields and by the tests' paths.
std::string Slot(int i) {
    const std::string s = "S" + std::to_string(i);
    return R"({"name": ")" + s + R"(", "children": [
        {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Charge", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";
}

// References between objects leave out the root: a field says "Canvas/Hearts/H0" where a test asks
// for "TestHud/Canvas/Hearts/H0". Renaming an object means changing both.
std::string Hud() {
    std::string hearts, slots;
    // The separator goes before each entry but the first, so the list has no stray comma. The
    // std::string wrapper is needed because two character pointers cannot be added; Slot below
    // already returns a string.
    for (int i = 0; i < 4; ++i)
        hearts += std::string(i ? ", " : "") + R"({"name": "H)" + std::to_string(i) +
                  R"(", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Animator"}]})";
    for (int i = 0; i < 3; ++i) slots += (i ? ", " : "") + Slot(i);
    return R"({"name": "TestHud", "components": [{"type": "GameUIController", "gold_prefab": "test/Coin",
        "genericPrefab": "test/Icon", "TransferAnimDelay": 0.125}],
      "children": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Hearts", "components": [{"type": "PlayerHpUIController",
            "hpIcons": ["Canvas/Hearts/H0", "Canvas/Hearts/H1", "Canvas/Hearts/H2", "Canvas/Hearts/H3"],
            "emptySprite": "test/Empty.png", "armorSprite": "test/Blue.png", "redSprite": "test/Red.png"}],
         "children": [)" +
           hearts + R"(]},
        {"name": "Gold", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "size": [100, 40]},
            {"type": "PlayerGoldUIController", "goldText": "Canvas/Gold/Text", "CountDelay": 0.125}],
         "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                      {"name": "Bounce", "components": [{"type": "Animator"}]}]},
        {"name": "Combo", "components": [{"type": "ComboCounterUI", "ComboText": "Canvas/Combo"}, {"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "Items", "components": [{"type": "PlayerActiveItemsUIController",
            "items": ["Canvas/Items/S0/Icon", "Canvas/Items/S1/Icon", "Canvas/Items/S2/Icon"],
            "charges": ["Canvas/Items/S0/Charge", "Canvas/Items/S1/Charge", "Canvas/Items/S2/Charge"],
            "noCharge": "test/NoCharge.png", "fullCharge": "test/OneCharge.png", "doubleCharge": "test/TwoCharges.png",
            "active": "test/Glow"}],
         "children": [)" +
           slots + R"(]},
        {"name": "Passives", "components": [{"type": "PlayerPassiveItemsUIController", "prefab": "test/Passive",
            "highlight": "test/Glow"}]},
        {"name": "Trinket", "components": [{"type": "PlayerTrinketUI", "item": "Canvas/Trinket/Holder/Icon",
            "holder": "Canvas/Trinket/Holder", "button": "Canvas/Trinket/Holder"}],
         "children": [{"name": "Holder", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
              "pivot": [0, 0], "size": [80, 80]}, {"type": "Image"}, {"type": "Button"}],
            "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false}]}]}]}]}]})";
}

// The '%' is a placeholder that Icon fills in. Speed 8 with a frame of 1/16 s gives 8 / 16 = 0.5,
// the share of the way that a test expects an icon to cover in one frame.
const char* kIcon = R"({"name": "Icon", "components": [{"type": "SpriteRenderer"},
    {"type": "TransferAnimationUIObject", "speed": 8, "scaleChangeSpeed": 8, "behaviourType": "%"}]})";

std::string Icon(const std::string& behaviour) {
    std::string text = kIcon;
    // Replaces the first '%', so the text must hold one and none before it; without one, replace
    // would throw.
    text.replace(text.find('%'), 1, behaviour);
    return text;
}

}  // namespace

HudFixture::HudFixture(int startGold) {
    // 1/16 and the HUD's delays of 0.125 are powers of two, held exactly in binary, so two frames
    // add up to one delay without rounding.
    driver->SetFrameDelta(1.0f / 16);
    // ThreeCharges is not named in the HUD's text; a test adds it to the slots' badges itself.
    for (const char* sprite : {"test/Red.png", "test/Empty.png", "test/Blue.png", "test/NoCharge.png",
                               "test/OneCharge.png", "test/TwoCharges.png", "test/ThreeCharges.png"}) {
        auto s = std::make_unique<engine::Sprite>();
        s->id = sprite;
        content.assets().Add(std::move(s));
    }
    // The heart objects must already be in the assets, since each one found is used at once:
    // "test/Red" gets the sprite "test/Red.png".
    for (const char* heart : {"Red", "Empty", "Blue"})
        content.assets()
            .Get<game::HpObject>(std::string("test/") + heart)
            ->sprite.Set(content.assets().Get<engine::Sprite>(std::string("test/") + heart + ".png"));
    auto glow = std::make_unique<engine::Material>();
    glow->id = "test/Glow";
    content.assets().Add(std::move(glow));
    content.AddTemplate("test/Coin", Icon("gold"));
    content.AddTemplate("test/Heart", Icon("hp"));
    content.AddTemplate("test/Icon", Icon("none"));
    content.AddTemplate("test/Passive",
                        R"({"name": "Passive", "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "PassiveItemUIElement"}]})");
    content.AddTemplate("test/Hud", Hud());
    // Set before the HUD exists, so that the counter starts at this amount instead of rolling up
    // to it.
    gold->gold = startGold;
    auto pickaxe = std::make_unique<engine::Sprite>();
    pickaxe->id = "test/Pickaxe.png";
    // Needs the base fixture's player to hold an active item already. The cast is valid because
    // the asset just added is a Sprite.
    items->ActiveItems[0]->Sprite.Set(static_cast<engine::Sprite*>(content.assets().Add(std::move(pickaxe))));

    world->Instantiate(*content.FindTemplate("test/Hud"));
    ui = game::GameUIController::Instance;
    reward->GameUIController = ui;  // the player's controllers took the fixture's bare HUD when they started
    thePlayer->gameUIController = ui;
    // Runs the HUD's first frame here, so a test may check the panels straight after construction.
    Step();
}

// A path that leads to no image also gives "-", so a mistyped path reads like a hidden icon.
// Hidden parents count too: the trinket's icon reads "-" while its holder is off.
std::string HudFixture::Shows(std::string_view path) const {
    const auto* image = Get<engine::Image>(path);
    if (!image || !image->gameObject().activeInHierarchy()) return "-";
    return image->sprite ? image->sprite->id : "none";
}

// The sprite is made on the first grant of a name and reused later, so two grants of "Charm" give
// two items with one sprite id.
game::Item* HudFixture::GrantShown(const std::string& name) {
    const std::string id = "test/" + name + ".png";
    if (!content.assets().Get<engine::Sprite>(id)) {
        auto s = std::make_unique<engine::Sprite>();
        s->id = id;
        content.assets().Add(std::move(s));
    }
    game::Item* item = Copy(name);
    // Set before AddItem, so that a panel reacting to the new item finds its picture.
    item->Sprite.Set(content.assets().Get<engine::Sprite>(id));
    items->AddItem(item, Args());
    return item;
}

}  // namespace presentation_tests
