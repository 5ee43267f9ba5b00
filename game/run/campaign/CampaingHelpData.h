// Help texts and tips of a campaign, by step: the text of a holder is shown in the help popup when the
// transition of step `levelIndex` ends. A holder's text key is "help_" + the asset's name (its id after the
// last '/') + "_"
// + levelIndex; holders without a text declare none.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "game/foundation/localization/ILocalizationCollectable.h"

namespace game {

class LevelTipsHolder;

class CampaingHelpData : public engine::DataAsset, public ILocalizationCollectable {
public:
    struct Holder {
        int levelIndex = 0;
        std::string helpText;  // the default text; empty: nothing is shown for the step
        engine::AssetRef<LevelTipsHolder> tipsHolder;  // the secret-room tips the step allows; may be null

        void Read(engine::FieldReader& r);
    };

    std::vector<Holder> helpDatas;

    void Read(engine::FieldReader& r) override { r.Required("helpDatas", helpDatas); }

    std::string Key(const Holder& holder) const;
    // The first holder for the step that has just been run (levelIndex + 1 == actionCount), or null.
    const Holder* Find(int actionCount) const;

    std::vector<LocalizedString> OnLocalizationCollection() const override;
    std::vector<std::string> GetLocalizationIDs() const override;
    bool SkipLocalization() const override { return false; }
};

}  // namespace game
