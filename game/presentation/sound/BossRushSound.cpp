// The boss rush's sound.
#include "game/presentation/sound/BossRushSound.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/sound/GameMusicController.h"
#include "game/presentation/sound/GameSoundController.h"
#include "game/run/bossrush/BossRushController.h"

namespace game {

namespace {
// Ties the events of the BossRushController on the same object to the sound hub and its music
// player. Both are looked up anew at each event, so when one is missing that event simply has no
// effect. SetPitch and RestorePitch share the saved pitch and the flag that says whether it is
// valid.
GameMusicController* Music() {
    GameSoundController* sound = GameSoundController::Instance;
    return sound ? sound->curentMusicPlayer.Get() : nullptr;
}
}  // namespace

void BossRushSound::Read(engine::FieldReader& r) {
    r.Required("switchClip", switchClip);
}

void BossRushSound::Awake() {
    auto* rush = GetComponent<BossRushController>();
    if (!rush) return;
    rush->OnSwitchSound.Add(*this, [this] {
        if (GameSoundController* sound = GameSoundController::Instance; sound && switchClip)
            sound->PlayClip(*switchClip, switchClip->id);
    });
    rush->OnSongChange.Add(*this, [] {
        if (GameMusicController* music = Music()) music->SetRandomSongWithOffset();
    });
    rush->OnMusicPitch.Add(*this, [this](float pitch) { SetPitch(pitch); });
    rush->OnRushEnded.Add(*this, [this] { RestorePitch(); });
}

void BossRushSound::SetPitch(float pitch) {
    GameMusicController* music = Music();
    engine::AudioSource* source = music ? music->audioSource.Get() : nullptr;
    if (!source) return;
    // Saved only on the first change: from pitch 1, calls with 1.1 and then 1.2 keep 1 as the
    // pitch to return to.
    if (!pitchChanged_) pitchBefore_ = source->pitch();
    pitchChanged_ = true;
    source->SetPitch(pitch);
}

void BossRushSound::RestorePitch() {
    GameMusicController* music = Music();
    if (engine::AudioSource* source = music ? music->audioSource.Get() : nullptr; source && pitchChanged_)
        source->SetPitch(pitchBefore_);
    // Cleared even without a source, so that the next SetPitch saves a fresh value.
    pitchChanged_ = false;
}

ENGINE_COMPONENT(BossRushSound);

}  // namespace game
