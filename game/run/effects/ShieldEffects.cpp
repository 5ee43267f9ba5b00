// The shields.
#include "game/run/effects/ShieldEffects.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/run/effects/EffectSupport.h"
#include "game/run/player/IGameHud.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerHPController.h"

namespace game {

using HpEventArgs = PlayerHPController::HpEventArgs;

// Cancels hits on the player from inside the hearts' beforeTakeDamage event. A gain goes through
// Hook, which listens for level starts and damage requests; each request is put to the subclass's
// Blocks, and a yes overwrites the change, plays the sound and shows the pop-up. Blocks is more
// than a test: the once-a-level shields spend canUse inside it, so it must be asked once per hit.
// Those two split the hits by HasMoreHp, so the same hit cannot suit both.
void ShieldEffect::Read(engine::FieldReader& r) {
    r.Field("PlaySound", PlaySound);
    r.Field("gameUI_ItemShower_Element", gameUI_ItemShower_Element);
}

// Does nothing until Hook has kept an item, or when the world has no HUD.
void ShieldEffect::SetGlow(bool on) const {
    if (!item) return;
    if (IGameHud* hud = IGameHud::Find(world())) hud->SetPassiveItemHighlight(*item, on);
}

void ShieldEffect::Hook(const Args& args, bool armOnLevelStart) {
    const EffectParts parts(args);
    item = args.item;
    hearts_ = parts.hearts();
    // Begin comes before the On calls so that both listeners belong to this switch-on, the one
    // OnEffectRemove closes with EndLast.
    hooks.Begin();
    if (MainGameLevelMapController* hub = parts.hub; hub && armOnLevelStart)
        hooks.On(hub, hub->levelStarted, [this] {
            canUse = true;
            OnArmed();
            SetGlow(true);
        });
    if (PlayerHPController* hearts = hearts_.Get())
        hooks.On(hearts, hearts->beforeTakeDamage, [this](HpEventArgs& hit) {
            if (!hearts_ || !Blocks(*hearts_, hit.change)) return;
            hit.change = kCancelled;
            PlayEffectSound(PlaySound);
            OnEffectActivated.Invoke();
            IGameHud* hud = IGameHud::Find(world());
            ShowItemPopup(hud, gameUI_ItemShower_Element, {item.Get()});
        });
}

// --- the holy shield: a hit the player survives, once a level ---

void HolyShield_Effect::OnEffectAdd(Args& args) {
    itemArgs = args;
    // Set here as well as on a level start, so the shield already works in the level it is gained
    // in.
    canUse = true;
    Hook(args, true);
}

void HolyShield_Effect::OnArmed() {
    if (item) engine::Log::Info(item->Name);
}

bool HolyShield_Effect::Blocks(const PlayerHPController& hearts, int change) {
    // Every refusal comes before canUse is cleared, so a refused hit costs nothing: a change of
    // -100 left by another shield returns here and this one stays armed.
    if (!canUse || change <= 0 || !hearts.HasMoreHp(change)) return false;
    canUse = false;
    SetGlow(false);
    return true;
}

// --- the lifeguard: a hit the player would not survive, once a level ---

void Lifeguard_Effect::OnEffectAdd(Args& added) {
    args = added;
    canUse = true;
    Hook(added, true);
}

bool Lifeguard_Effect::Blocks(const PlayerHPController& hearts, int change) {
    // The mirror of the holy shield's test: a change of 2 is cancelled only when HasMoreHp(2) is
    // false.
    if (!canUse || change <= 0 || hearts.HasMoreHp(change)) return false;
    canUse = false;
    SetGlow(false);
    return true;
}

// --- infamy: any hit, by chance ---

void Infamy_Effect::Read(engine::FieldReader& r) {
    // Without the base call the sound and the pop-up template would not be read.
    ShieldEffect::Read(r);
    r.Field("chanceToBlock", chanceToBlock);
}

void Infamy_Effect::OnEffectAdd(Args& args) {
    // No arming on level starts, because Blocks here does not look at canUse.
    Hook(args, false);
}

bool Infamy_Effect::Blocks(const PlayerHPController&, int) {
    // With chanceToBlock at 0.25 a draw of 0.1 blocks, while 0.25 itself or 0.6 does not.
    return engine::Random::Global().Value() < chanceToBlock;
}

ENGINE_COMPONENT(HolyShield_Effect);
ENGINE_COMPONENT(Lifeguard_Effect);
ENGINE_COMPONENT(Infamy_Effect);

}  // namespace game
