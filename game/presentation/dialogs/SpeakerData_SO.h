// A speaker of dialogs: its portrait, voice blip and name (text key "Speaker_Name_" + SpeakerName).
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/graphics/Sprite.h"
#include "game/foundation/localization/ILocalizationCollectable.h"

namespace game {

class SpeakerData_SO : public engine::DataAsset, public ILocalizationCollectable {
public:
    int speakerId = 0;  // "speakerId" in content: the asset's "id" is its content id
    std::string SpeakerName;
    engine::AssetRef<engine::Sprite> Sprite;  // the portrait
    engine::AssetRef<engine::AudioClip> voiceClip;  // the blip; none: the box's own
    bool usesWaveAnim = false;  // the portrait bobs while the speaker talks
    bool usesErrorAnim = false;  // not read

    void Read(engine::FieldReader& r) override;

    std::string NameKey() const { return "Speaker_Name_" + SpeakerName; }
    std::vector<LocalizedString> OnLocalizationCollection() const override { return {{NameKey(), SpeakerName}}; }
    std::vector<std::string> GetLocalizationIDs() const override { return {NameKey()}; }
    bool SkipLocalization() const override { return false; }
};

}  // namespace game
