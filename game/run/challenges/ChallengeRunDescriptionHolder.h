// The challenges' description texts: entry i has the text key "Challenge_" + i + "_Description" with its
// `text` as the default text. The menu finds a challenge's description by the challenge's Name.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "game/foundation/localization/ILocalizationCollectable.h"

namespace game {

class ChallengeRunData;

class ChallengeRunDescriptionHolder : public engine::DataAsset, public ILocalizationCollectable {
public:
    struct ChallengeDescriptionData {
        engine::AssetRef<ChallengeRunData> challenge;
        std::string text;

        void Read(engine::FieldReader& r);
    };

    std::vector<ChallengeDescriptionData> datas;

    void Read(engine::FieldReader& r) override;

    static std::string Key(size_t index) { return "Challenge_" + std::to_string(index) + "_Description"; }
    std::vector<LocalizedString> OnLocalizationCollection() const override;
    std::vector<std::string> GetLocalizationIDs() const override;
    bool SkipLocalization() const override { return false; }
    // The key of the first entry naming a challenge of the same Name; "" when there is none.
    std::string GetLocalizationId(const ChallengeRunData* challenge) const;
};

}  // namespace game
