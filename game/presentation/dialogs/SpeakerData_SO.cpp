// Speakers.
#include "game/presentation/dialogs/SpeakerData_SO.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

// Loads a speaker's fields from content; SpeakerName is the one marked required, and both the
// localization key and its source text come from it.
void SpeakerData_SO::Read(engine::FieldReader& r) {
    r.Field("speakerId", speakerId);
    r.Required("SpeakerName", SpeakerName);
    r.Field("Sprite", Sprite);
    r.Field("voiceClip", voiceClip);
    r.Field("usesWaveAnim", usesWaveAnim);
    r.Field("usesErrorAnim", usesErrorAnim);
}

ENGINE_ASSET(SpeakerData_SO);

}  // namespace game
