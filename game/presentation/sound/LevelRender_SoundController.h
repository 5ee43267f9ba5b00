// The sound of the board being drawn: when the renderer starts drawing a level's rooms one by one, one clip
// of `AudioData` plays; a board drawn all at once is silent.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/presentation/sound/SoundControllerData.h"

namespace game {

class GameSoundController;
class LevelMapRenderer;

class LevelRender_SoundController : public engine::Component {
public:
    engine::Ref<game::LevelMapRenderer> LevelMapRenderer;        // the board hub's when not set
    engine::Ref<game::GameSoundController> GameSoundController;  // the hub's instance when not set
    SoundControllerData::GameAudioData AudioData;
    float soundDelay = 1;  // kept for the designers; nothing reads it
    float curetnDelay = 0;
    bool isRendering = false;

    void Read(engine::FieldReader& r) override;

    void OnAllRender(bool isAll);
    void OnRenderStart();
    void OnRenderEnd();

protected:
    void Start() override;
};

}  // namespace game
