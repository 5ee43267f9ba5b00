// Reading a clip's length and format from its file.
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include "engine/core/Content.h"

namespace engine {

// Opens the sound with libsndfile only to copy its rate, channel count and length; a file that
// cannot be opened is reported and leaves those at 0.
void AudioClip::Read(FieldReader& r) {
    if (!r.Required("file", file)) return;
    const Content* content = r.context().content;
    path = content ? content->root() / file : std::filesystem::path(file);
    SF_INFO info{};
    SNDFILE* f = sf_open(path.string().c_str(), SFM_READ, &info);
    if (!f) {
        r.Error("file", "cannot read the sound \"" + file + "\": " + sf_strerror(nullptr));
        return;
    }
    frequency = info.samplerate;
    channels = info.channels;
    // A frame holds one sample per channel, so 96000 frames at 48000 Hz last 2 seconds in mono or
    // stereo.
    length = info.samplerate > 0 ? static_cast<float>(static_cast<double>(info.frames) / info.samplerate) : 0;
    sf_close(f);
}

ENGINE_ASSET(AudioClip);

}  // namespace engine
