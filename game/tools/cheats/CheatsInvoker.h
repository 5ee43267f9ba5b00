// CheatsInvoker: the level scene's piece that turns on the cheats switched on in the "Cheats" record when the
// scene starts (each one marks the run as a cheat run) and turns every cheat off when the scene ends. A switch
// changed meanwhile takes effect with the next level scene.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/tools/cheats/Cheat.h"

namespace game {

class CheatsSaveLoadDataHolder;

class CheatsInvoker : public engine::Component {
public:
    std::vector<engine::AssetRef<Cheat>> cheats;
    engine::Ref<CheatsSaveLoadDataHolder> saveData;  // the profile store's holder, found when the scene starts

    void Read(engine::FieldReader& r) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Cheat::CheatActivationData ActivationData() const;
};

}  // namespace game
