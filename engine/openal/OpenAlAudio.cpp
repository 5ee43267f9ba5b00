// Playing clips through OpenAL Soft.
#include "engine/openal/OpenAlAudio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.h>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Opens an output or loopback device, gives it one context, and plays decoded files through OpenAL
// sources. The voice calls go through SourceOf, which turns an id into a source or 0, so an
// unknown id does nothing. SetClip and PlayOneShot both take their buffers from BufferFor, which
// keeps one per file path until the destructor runs. One-shots have no id: they share sources that
// are created on demand up to this limit and reused once they have finished.
constexpr size_t kOneShotSources = 24;

// Builds the key and value list that ends in a single 0, for example {ALC_FREQUENCY, 48000, 0} for
// a real device.
std::vector<ALCint> Attributes(int sampleRate, bool loopback) {
    std::vector<ALCint> a{ALC_FREQUENCY, sampleRate};
    // A loopback device has no hardware format to fall back on, so it must be told one. Stereo
    // floats match the two floats per frame that Render allocates.
    if (loopback)
        a.insert(a.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    a.push_back(0);
    return a;
}
}  // namespace

std::shared_ptr<OpenAlAudio> OpenAlAudio::OpenDevice(int sampleRate) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Warning("No audio output device: the game plays silent");
        return nullptr;
    }
    std::shared_ptr<OpenAlAudio> audio(new OpenAlAudio());
    // Start has already stored the device, so when it fails, dropping the shared pointer runs the
    // destructor, which closes it.
    if (!audio->Start(device, false, sampleRate)) return nullptr;
    return audio;
}

std::shared_ptr<OpenAlAudio> OpenAlAudio::OpenLoopback(int sampleRate) {
    // The extension and its entry point are asked for with a null device because none is open yet.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    ALCdevice* device = open ? open(nullptr) : nullptr;
    if (!device) return nullptr;
    std::shared_ptr<OpenAlAudio> audio(new OpenAlAudio());
    if (!audio->Start(device, true, sampleRate)) return nullptr;
    return audio;
}

// Takes ownership of the device before anything can fail. The context must be current before any
// al* call, since those act on the current context.
bool OpenAlAudio::Start(ALCdevice* device, bool loopback, int sampleRate) {
    device_ = device;
    loopback_ = loopback;
    const std::vector<ALCint> attributes = Attributes(sampleRate, loopback);
    context_ = alcCreateContext(device_, attributes.data());
    if (!context_ || !alcMakeContextCurrent(context_)) {
        Log::Error("Cannot start OpenAL on the audio device");
        return false;
    }
    return true;
}

OpenAlAudio::~OpenAlAudio() {
    if (context_) {
        // Sources go before buffers because OpenAL refuses to delete a buffer still attached to a
        // source. The context is released before it is destroyed, and the device closes last.
        for (auto& [id, source] : voices_) alDeleteSources(1, &source);
        for (unsigned s : oneShots_) alDeleteSources(1, &s);
        for (auto& [file, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
}

int OpenAlAudio::sampleRate() const {
    ALCint rate = 0;
    alcGetIntegerv(device_, ALC_FREQUENCY, 1, &rate);
    return rate;
}

// Resets the open device in place, so the context, sources and buffers survive. The loopback
// format is passed again because the reset takes a whole new attribute list.
void OpenAlAudio::SetSampleRate(int hertz) {
    if (hertz == sampleRate()) return;
    // alcResetDeviceSOFT belongs to the ALC_SOFT_HRTF extension, which is why that name is checked
    // here.
    auto reset =
        alcIsExtensionPresent(device_, "ALC_SOFT_HRTF")
            ? reinterpret_cast<LPALCRESETDEVICESOFT>(alcGetProcAddress(device_, "alcResetDeviceSOFT"))
            : nullptr;
    const std::vector<ALCint> attributes = Attributes(hertz, loopback_);
    if (!reset || !reset(device_, attributes.data()))
        Log::Warning("The audio output keeps " + std::to_string(sampleRate()) + " Hz: it cannot be reset");
}

// Returns the cached buffer for the clip's path, decoding the file on first use; 0 means it cannot
// be played.
unsigned OpenAlAudio::BufferFor(const AudioClip& clip) {
    const std::string key = clip.path.string();
    auto it = buffers_.find(key);
    if (it != buffers_.end()) return it->second;
    ALuint buffer = 0;
    SF_INFO info{};
    // Only mono and stereo files are accepted, the two layouts that have a 16-bit format below.
    if (SNDFILE* f = sf_open(key.c_str(), SFM_READ, &info); f && (info.channels == 1 || info.channels == 2)) {
        std::vector<short> samples(static_cast<size_t>(info.frames * info.channels));
        const sf_count_t frames = sf_readf_short(f, samples.data(), info.frames);
        sf_close(f);
        alGenBuffers(1, &buffer);
        // The size is in bytes and uses the frames actually read: 1000 stereo frames are 1000 * 2
        // * 2 = 4000 bytes.
        alBufferData(buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(frames * info.channels * static_cast<sf_count_t>(sizeof(short))),
                     info.samplerate);
    } else {
        if (f) sf_close(f);
        Log::Error("Cannot play the sound " + key);
    }
    // A failure is stored too, as 0, so a bad file is opened and logged once rather than at every
    // play.
    buffers_[key] = buffer;
    return buffer;
}

unsigned OpenAlAudio::SourceOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0 : it->second;
}

// Ids count up from 1 and are not reused, so an old id cannot reach a newer voice. 0 reports that
// no source could be made.
VoiceId OpenAlAudio::CreateVoice() {
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    voices_[next_] = source;
    return next_++;
}

void OpenAlAudio::DestroyVoice(VoiceId voice) {
    if (ALuint s = SourceOf(voice)) {
        alDeleteSources(1, &s);
        voices_.erase(voice);
    }
}

void OpenAlAudio::SetClip(VoiceId voice, const AudioClip* clip) {
    if (ALuint s = SourceOf(voice)) {
        // OpenAL rejects a buffer change on a playing or paused source, so it is stopped first. A
        // null clip detaches the buffer.
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, clip ? static_cast<ALint>(BufferFor(*clip)) : 0);
    }
}

// Resumes a paused source from where it was; one already playing starts again from the beginning.
void OpenAlAudio::Play(VoiceId voice) {
    if (ALuint s = SourceOf(voice)) alSourcePlay(s);
}

void OpenAlAudio::Pause(VoiceId voice) {
    if (ALuint s = SourceOf(voice)) alSourcePause(s);
}

void OpenAlAudio::Stop(VoiceId voice) {
    // Rewinding, unlike a plain stop, also returns the source to its initial state at offset 0.
    if (ALuint s = SourceOf(voice)) alSourceRewind(s);
}

void OpenAlAudio::SetVolume(VoiceId voice, float volume) {
    if (ALuint s = SourceOf(voice)) alSourcef(s, AL_GAIN, volume);
}

void OpenAlAudio::SetPitch(VoiceId voice, float pitch) {
    // OpenAL accepts only positive pitches, so zero and negative values become a very slow 0.01.
    if (ALuint s = SourceOf(voice)) alSourcef(s, AL_PITCH, pitch > 0 ? pitch : 0.01f);
}

void OpenAlAudio::SetLoop(VoiceId voice, bool loop) {
    if (ALuint s = SourceOf(voice)) alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

bool OpenAlAudio::IsPlaying(VoiceId voice) const {
    ALint state = AL_STOPPED;
    if (ALuint s = SourceOf(voice)) alGetSourcei(s, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float OpenAlAudio::GetTime(VoiceId voice) const {
    ALfloat t = 0;
    if (ALuint s = SourceOf(voice)) alGetSourcef(s, AL_SEC_OFFSET, &t);
    return t;
}

// On a source that is not playing, OpenAL keeps the offset and applies it at the next play.
void OpenAlAudio::SetTime(VoiceId voice, float seconds) {
    if (ALuint s = SourceOf(voice)) alSourcef(s, AL_SEC_OFFSET, seconds);
}

void OpenAlAudio::PlayOneShot(const AudioClip& clip, float volume, float pitch) {
    const ALuint buffer = BufferFor(clip);
    if (!buffer) return;
    ALuint source = 0;
    for (ALuint s : oneShots_) {
        // Starting from AL_PLAYING means a source whose state cannot be read counts as busy.
        ALint state = AL_PLAYING;
        alGetSourcei(s, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
            source = s;
            break;
        }
    }
    if (!source) {
        if (oneShots_.size() >= kOneShotSources) return;  // everything is busy: this one is dropped
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) return;
        oneShots_.push_back(source);
    }
    // A reused source still carries its last sound's settings, so buffer, gain and pitch are all
    // set again before playing.
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_GAIN, volume);
    alSourcef(source, AL_PITCH, pitch > 0 ? pitch : 0.01f);
    alSourcePlay(source);
}

// The result holds two floats per frame, so 480 frames give 960 values. It starts as silence and
// stays so when the device is not a loopback one.
std::vector<float> OpenAlAudio::Render(int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2, 0.0f);
    if (!loopback_ || frames <= 0) return out;
    auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device_, "alcRenderSamplesSOFT"));
    if (render) render(device_, out.data(), frames);
    return out;
}

}  // namespace engine
