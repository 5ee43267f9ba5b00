// The three switched cheats: infinite gold (99 gold that spending never lowers), infinite hearts (damage
// takes nothing) and the covered secret rooms drawn from the level's start.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/tools/cheats/Cheat.h"

namespace game {

class LevelMapRenderer;
class PlayerGoldController;
class PlayerHPController;

class Cheat_InfGold : public Cheat {
public:
    static constexpr int kGold = 99;

    bool CanActivate(const CheatActivationData& data) const override;
    void Activate(const CheatActivationData& data) override;
    void Deactivate(const CheatActivationData& data) override;

private:
    engine::Ref<PlayerGoldController> gold_;
    engine::ListenerId beforeSpend_ = 0;
};

class Cheat_InfHP : public Cheat {
public:
    bool CanActivate(const CheatActivationData& data) const override;
    void Activate(const CheatActivationData& data) override;
    void Deactivate(const CheatActivationData& data) override;

private:
    engine::Ref<PlayerHPController> hearts_;
    engine::ListenerId beforeDamage_ = 0;
};

class Cheat_ShowRooms : public Cheat {
public:
    bool CanActivate(const CheatActivationData& data) const override;
    void Activate(const CheatActivationData& data) override;
    void Deactivate(const CheatActivationData& data) override;

private:
    static LevelMapRenderer* Renderer(const CheatActivationData& data);
};

}  // namespace game
