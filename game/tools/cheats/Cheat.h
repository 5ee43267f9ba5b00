// Cheat: the base of the switched developer cheats, data assets chosen by the level scene's CheatsInvoker.
// When a level scene starts, each cheat whose switch is on in the "Cheats" record is activated; when the
// scene ends, every cheat is deactivated.
#pragma once

#include "engine/core/Assets.h"

namespace game {

class MainGameLevelMapController;
class Player;
struct CheatsData;

class Cheat : public engine::DataAsset {
public:
    class CheatActivationData {
    public:
        CheatsData* cheatsData = nullptr;
        MainGameLevelMapController* main = nullptr;
        Player* player = nullptr;
    };

    // Whether the cheat's switch is on.
    virtual bool CanActivate(const CheatActivationData& data) const = 0;
    virtual void Activate(const CheatActivationData& data) = 0;
    virtual void Deactivate(const CheatActivationData& data) = 0;
};

}  // namespace game
