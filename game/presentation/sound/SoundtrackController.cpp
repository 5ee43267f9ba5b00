// The level pitch.
#include "game/presentation/sound/SoundtrackController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/sound/GameMusicController.h"
#include "game/presentation/sound/GameSoundController.h"
#include "game/run/campaign/LevelData.h"

namespace game {

// Follows the campaign's progress and sets the music pitch to match: Start subscribes to the
// progression controller, each new step looks its level up in levelDatas, and SetPitch passes the
// result to the hub's current music player.
void SoundtrackController::SoundtrackPlayData::Read(engine::FieldReader& r) {
    r.Required("Level", Level);
    r.Field("pitch", pitch);
}

void SoundtrackController::Read(engine::FieldReader& r) {
    r.Field("GameProgressionController", GameProgressionController);
    r.Field("SoundController", SoundController);
    r.Field("levelDatas", levelDatas);
}

void SoundtrackController::Start() {
    if (!GameProgressionController) GameProgressionController = game::GameProgressionController::Instance;
    if (!SoundController) SoundController = GameSoundController::Instance;
    if (GameProgressionController)
        GameProgressionController->NewActionLoaded.Add(
            *this, [this](game::GameProgressionController::ActionEventArgs& args) { OnNewAction(args); });
}

void SoundtrackController::OnNewAction(const game::GameProgressionController::ActionEventArgs& args) {
    // Starting from 1 makes a step without a match set the normal pitch again, so the previous
    // level's pitch does not carry over.
    float pitch = 1;
    if (const LevelData* level = args.LevelData) {
        for (const SoundtrackPlayData& entry : levelDatas) {
            // Levels are matched by name, so different assets with the same levelName share an
            // entry. The first match ends the search.
            if (entry.Level && entry.Level->levelName == level->levelName) {
                pitch = entry.pitch;
                break;
            }
        }
    }
    SetPitch(pitch);
}

void SoundtrackController::SetPitch(float value) {
    // The player is looked up at each call, and a pitch set while there is none is dropped, not
    // kept for later.
    if (SoundController && SoundController->curentMusicPlayer &&
        SoundController->curentMusicPlayer->audioSource)
        SoundController->curentMusicPlayer->audioSource->SetPitch(value);
}

ENGINE_COMPONENT(SoundtrackController);

}  // namespace game
