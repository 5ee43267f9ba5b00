// The level fixture with a real player and test items.
#include "tests/game/run/RunFixture.h"

#include "engine/core/GameObject.h"
#include "game/run/player/HpObject.h"

namespace run_tests {

// Registers the effect under its class name, which is how the Charm row in kItems refers to it.
ENGINE_COMPONENT(CountingEffect);

namespace {

// A run of sibling objects with no enclosing brackets, meant to be spliced into a larger object
// list. The path "Player/Items/Pickaxe" has to match the nesting and the child's name here, and
// the "test/" ids have to match what Prepare adds.
const char* kPlayer = R"(
  {"name": "Player", "components": [{"type": "Player"}, {"type": "PlayerActionController"}], "children": [
    {"name": "Hearts", "components": [
      {"type": "HpControllerRule", "red": "test/Red", "empty": "test/Empty", "blue": "test/Blue"},
      {"type": "PlayerHPController", "maxHpSlotsCount": 3, "startHp": 2, "redHelath": "test/Red"}]},
    {"name": "Gold", "components": [
      {"type": "PlayerGoldController", "maxGold": 99},
      {"type": "PlayerRoomRewardController", "baseRoomReward": 1, "comboRewardIncreases": [0, 1, 2], "maxCombo": 4}]},
    {"name": "Items", "components": [{"type": "PlayerItemsController", "maxACtiveItemsCount": 3, "ActiveItems": ["Player/Items/Pickaxe"]}],
     "children": [{"template": "test/Pickaxe", "name": "Pickaxe"}]},
    {"name": "Trinket", "components": [{"type": "PlayerTrinketController"}]}]},
  {"name": "HUD", "components": [{"type": "GameUIController"}]},
  {"name": "Sound", "components": [{"type": "GameSoundController"}]})";

// name, the Item's fields, the behaviour (or effect) component.
const char* kItems[][3] = {
    {"Pickaxe", R"("isUseItem": true, "hasAltMode": true)", R"({"type": "Pickaxe_Behaviour"})"},
    {"Spade", R"("isUseItem": true)", R"({"type": "Shovel_Behaviour"})"},
    {"Bomb", R"("isUseItem": true, "isChargeItem": true, "maxCharge": 2, "curentCharge": 2)",
     R"({"type": "SmallBomb_Behaviour"})"},
    {"Dynamite", R"("isUseItem": true)", R"({"type": "BigBomb_Behaviour"})"},
    {"Drill", R"("isUseItem": true, "isChargeItem": true, "maxCharge": 3, "curentCharge": 3)",
     R"({"type": "Technology_1_Behaviour", "isVar1": true})"},
    {"Starburst", R"("isUseItem": true, "isChargeItem": true, "maxCharge": 1, "curentCharge": 1)",
     R"({"type": "Technology_2_Behaviour"})"},
    {"Resonator", R"("isUseItem": true, "isChargeItem": true, "maxCharge": 1, "curentCharge": 1)",
     R"({"type": "Tech_Zero_Behaviour"})"},
    {"Dowser", R"("isUseItem": true)", R"({"type": "MagicFingers_Behaviour", "cost": 3})"},
    {"Passkey", R"("isUseItem": true, "isChargeItem": true, "maxCharge": 1, "curentCharge": 1)",
     R"({"type": "ExitKey_Behaviour"})"},
    {"Vial", R"("isUseItem": true)", R"({"type": "IVBag_Behaviour", "minGold": 4, "maxGold": 4})"},
    {"Charm", R"("isUseItem": false)", R"({"type": "CountingEffect"})"},
};

// Supplies the heart assets and item templates that kPlayer refers to by id, so it has to run
// before those objects are built.
void Prepare(engine::Content& content) {
    // Only the first entry spells out std::pair: it fixes the element type, and the other braced
    // entries convert to it.
    for (auto [id, type] : {std::pair{"test/Red", game::HpType::red},
                            {"test/Empty", game::HpType::empty},
                            {"test/Blue", game::HpType::blue}}) {
        auto heart = std::make_unique<game::HpObject>();
        heart->id = id;
        heart->type = type;
        // Ownership passes to the asset store here, so id and type are set beforehand; heart is
        // null afterwards.
        content.assets().Add(std::move(heart));
    }
    // Joins each row into one JSON object. Charm becomes {"name": "Charm", "components": [{"type":
    // "Item", "Name": "Charm", "isUseItem": false}, {"type": "CountingEffect"}]}. A comma precedes
    // the fields, so a row needs at least one.
    for (auto& [name, fields, part] : kItems)
        content.AddTemplate(std::string("test/") + name,
                            std::string(R"({"name": ")") + name +
                                R"(", "components": [{"type": "Item", "Name": ")" + name + R"(", )" + fields +
                                "}, " + part + "]}");
}

}  // namespace

namespace {
board_tests::LevelFixture::Options WithPlayer() {
    board_tests::LevelFixture::Options o;
    o.extraObjects = kPlayer;
    // kPlayer brings its own Player, which the constructor then picks up through Player::instance.
    o.standInPlayer = false;
    o.withExplosions = true;
    o.prepare = Prepare;
    return o;
}
}  // namespace

// The base is built first, with the player in its options, so the body can read the instance and
// cache its controllers. WithPlayer is a free function because no member exists yet at that point.
RunFixture::RunFixture() : LevelFixture(WithPlayer()) {
    thePlayer = game::Player::instance;
    hearts = thePlayer->playerHPController.Get();
    gold = thePlayer->goldController.Get();
    reward = thePlayer->roomRewardController.Get();
    items = thePlayer->itemsController.Get();
    trinket = thePlayer->trinketController.Get();
}

// The name must be a row of kItems, as the template found is dereferenced unchecked.
game::Item* RunFixture::Copy(const std::string& name) {
    return world->Instantiate<game::Item>(*content.FindTemplate("test/" + name), &items->gameObject());
}

game::Item* RunFixture::Grant(const std::string& name) {
    game::Item* item = Copy(name);
    items->AddItem(item, Args());
    return item;
}

void RunFixture::Dig(Vec2Int cell) {
    // The cell is set before activating, since the activation carries no position. No frame is
    // stepped here.
    input->SetCurentTilePosition(cell);
    input->Listener->OnActivate.Invoke();
}

std::string RunFixture::Hearts() const {
    std::string out;
    // The enum's numeric value indexes the letters, so reordering HpType would change the result.
    // Red, red, empty gives "rre".
    for (const game::HpObject* h : hearts->hpObjects) out += "reb"[static_cast<int>(h->type)];
    return out;
}

}  // namespace run_tests
