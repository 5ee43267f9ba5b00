// The board-drawing sound.
#include "game/presentation/sound/LevelRender_SoundController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/presentation/sound/GameSoundController.h"

namespace game {

// Connects the board renderer's two events to the sound hub: Start fills the references left unset
// and subscribes, a room-by-room drawing plays a random clip and raises isRendering, and the end
// of the drawing lowers it.
void LevelRender_SoundController::Read(engine::FieldReader& r) {
    r.Field("LevelMapRenderer", LevelMapRenderer);
    r.Field("GameSoundController", GameSoundController);
    r.Field("AudioData", AudioData);
    r.Field("soundDelay", soundDelay);
}

void LevelRender_SoundController::Start() {
    if (!GameSoundController) GameSoundController = game::GameSoundController::Instance;
    if (!LevelMapRenderer && MainGameLevelMapController::Instance)
        LevelMapRenderer = MainGameLevelMapController::Instance->LevelMapRenderer;
    // The subscription is made once, here, so a renderer has to be set or reachable through the
    // board hub by the time this component starts.
    if (game::LevelMapRenderer* renderer = LevelMapRenderer.Get()) {
        renderer->onRenderEnded.Add(*this, [this] { OnRenderEnd(); });
        renderer->onRenderIsAll.Add(*this, [this](bool isAll) { OnAllRender(isAll); });
    }
}

void LevelRender_SoundController::OnAllRender(bool isAll) {
    if (!isAll) OnRenderStart();
}

void LevelRender_SoundController::OnRenderStart() {
    // A missing hub or an entry without clips skips only the sound; the delay and the flag below
    // are set either way.
    if (GameSoundController)
        if (engine::AudioClip* clip = AudioData.GetRandom())
            GameSoundController->PlayClip(*clip, AudioData.dataName);
    curetnDelay = 0;
    isRendering = true;
}

void LevelRender_SoundController::OnRenderEnd() {
    curetnDelay = 0;
    isRendering = false;
}

ENGINE_COMPONENT(LevelRender_SoundController);

}  // namespace game
