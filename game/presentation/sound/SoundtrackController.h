// The music's pitch per level of the campaign: at every new step, the pitch listed for the step's level (1
// for a level not listed, or a step without a level) is set on the music player.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/run/progression/GameProgressionController.h"

namespace game {

class GameSoundController;
class LevelData;

class SoundtrackController : public engine::Component {
public:
    struct SoundtrackPlayData {
        engine::AssetRef<LevelData> Level;
        float pitch = 1;
        void Read(engine::FieldReader& r);
    };

    engine::Ref<game::GameProgressionController> GameProgressionController;  // the instance when not set
    engine::Ref<GameSoundController> SoundController;  // the hub's instance when not set
    std::vector<SoundtrackPlayData> levelDatas;

    void Read(engine::FieldReader& r) override;

    void OnNewAction(const game::GameProgressionController::ActionEventArgs& args);
    void SetPitch(float value);

protected:
    void Start() override;
};

}  // namespace game
