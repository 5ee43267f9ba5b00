// Audio: the headless backend records one-shots, music positions and pitch changes; the real backend on a
// loopback device plays at 48000 Hz with pitch and position.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/openal/OpenAlAudio.h"
#include "tests/engine/support/PresentationFixture.h"

namespace engine_tests {
namespace {

using Kind = engine::AudioRecord::Kind;

const char* kScene = R"({"objects": [{"name": "Music", "components": [
    {"type": "AudioSource", "clip": "sounds/Tone", "volume": 0.3}]}]})";

TEST(AudioTest, HeadlessBackendRecordsOneShotsMusicPositionAndPitch) {
    PresentationFixture f;
    f.Load(kScene);
    engine::RecordingAudio& audio = *f.present->recordedAudio;
    EXPECT_EQ(audio.sampleRate(), 48000);  // the game's output rate, set at start-up
    auto* music = f.Find("Music")->GetComponent<engine::AudioSource>();
    const engine::AudioClip* tone = music->clip();
    ASSERT_NE(tone, nullptr);
    EXPECT_NEAR(tone->length, 1.0f, 1e-3f);

    music->Play();
    f.driver->SetFrameDelta(0.05f);
    f.Step(8);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), 0.4f, 1e-3f);
    music->SetPitch(1.5f);
    f.Step(2);  // 0.1 s of real time plays 0.15 s of the clip
    EXPECT_NEAR(music->time(), 0.55f, 1e-3f);
    ASSERT_FALSE(audio.RecordsOf(Kind::Pitch).empty());
    EXPECT_EQ(audio.RecordsOf(Kind::Pitch).back().value, 1.5f);
    EXPECT_EQ(audio.RecordsOf(Kind::Pitch).back().clip, "sounds/Tone");
    music->SetTime(0.9f);
    f.Step(2);
    EXPECT_FALSE(music->isPlaying());  // the song ended: back at the start, stopped
    EXPECT_EQ(music->time(), 0);

    music->PlayOneShot(*tone, 0.5f);
    f.world->Service<engine::Audio>()->PlayOneShot(*tone, 0.8f);
    const auto shots = audio.RecordsOf(Kind::OneShot);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].clip, "sounds/Tone");
    EXPECT_NEAR(shots[0].value, 0.15f, 1e-6f);  // the source's volume x the scale
    EXPECT_NEAR(shots[1].value, 0.8f, 1e-6f);
}

TEST(AudioTest, LoopingMusicWrapsAround) {
    PresentationFixture f;
    f.Load(kScene);
    auto* music = f.Find("Music")->GetComponent<engine::AudioSource>();
    music->SetLoop(true);
    music->Play();
    f.driver->SetFrameDelta(0.25f);
    f.Step(5);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), 0.25f, 1e-3f);
}

double Rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

TEST(AudioTest, OpenAlPlaysClipsAtTheGameRateWithPitchAndPosition) {
    auto audio = engine::OpenAlAudio::OpenLoopback(44100);
    if (!audio) GTEST_SKIP() << "this OpenAL has no loopback device";
    audio->SetSampleRate(48000);
    EXPECT_EQ(audio->sampleRate(), 48000);

    PresentationFixture f;  // only for the clip's file
    f.Load(R"({"objects": []})");
    const auto* tone = f.content->assets().Get<engine::AudioClip>("sounds/Tone");
    ASSERT_NE(tone, nullptr);
    EXPECT_LT(Rms(audio->Render(4800)), 1e-4) << "silence before anything plays";
    audio->PlayOneShot(*tone, 1, 1);
    EXPECT_GT(Rms(audio->Render(4800)), 0.05) << "the one-shot is heard";

    const engine::VoiceId voice = audio->CreateVoice();
    audio->SetClip(voice, tone);
    audio->SetPitch(voice, 2);
    audio->Play(voice);
    audio->Render(4800);  // 0.1 s of output
    EXPECT_TRUE(audio->IsPlaying(voice));
    EXPECT_NEAR(audio->GetTime(voice), 0.2f, 0.02f);
    audio->SetTime(voice, 0.95f);
    audio->Render(4800);
    EXPECT_FALSE(audio->IsPlaying(voice));
}

}  // namespace
}  // namespace engine_tests
