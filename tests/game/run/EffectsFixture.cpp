// The effects fixture.
#include "tests/game/run/EffectsFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/run/player/HpObject.h"

namespace run_tests {

// The generator is seeded before the progression is added, so that everything drawn from then on
// repeats. The step lets the new component start before a test uses it.
EffectsFixture::EffectsFixture() {
    engine::Random::Global().InitState(7);
    progression = Find("Progression")->AddComponent<game::GameProgressionController>();
    content.AddTemplate("test/Icon", R"({"name": "Icon"})");
    Step();
}

const engine::Template* EffectsFixture::EffectItem(const std::string& name, const std::string& effect) {
    // Only the name is compared: a later call with the same name and a different effect still gets
    // the first template.
    if (const engine::Template* made = content.FindTemplate("fx/" + name)) return made;
    // The comma is written only together with an effect, so an empty one still gives a valid list
    // with the Item component alone.
    return content.AddTemplate("fx/" + name, R"({"name": ")" + name +
                                                 R"(", "components": [{"type": "Item", "Name": ")" + name +
                                                 R"(", "pools": ["trasure", "shop"]})" +
                                                 (effect.empty() ? "" : ", " + effect) + "]}");
}

game::Item* EffectsFixture::Gain(const std::string& name, const std::string& effect) {
    auto* item = world->Instantiate<game::Item>(*EffectItem(name, effect), &items->gameObject());
    items->AddItem(item, Args());
    return item;
}

void EffectsFixture::SetHearts(const std::string& letters) {
    hearts->hpObjects.clear();
    // The letter's place in "reb" is the heart type: r is 0, e is 1 and b is 2. The string must
    // follow the order of HpType, and no other letter may be passed.
    for (char c : letters)
        hearts->hpObjects.push_back(hearts->rule->Of(static_cast<game::HpType>(std::string("reb").find(c))));
}

void EffectsFixture::StartLevel(std::shared_ptr<game::LevelMap> map) {
    SetUpLevel(map);
    hub->levelStarted.Invoke();
    renderer->RenderAll(map, true, true);
}

int EffectsFixture::Hit(int damage) {
    game::PlayerHPController::HpEventArgs hit(damage, nullptr);
    // The hit is passed by reference and its change is read afterwards, so the result includes
    // what listeners made of the damage.
    hearts->RequestTakeDamage(hit);
    return hit.change;
}

}  // namespace run_tests
