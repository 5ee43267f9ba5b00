// One level of a campaign: its generation settings, the colour of its rooms and an optional countdown timer.
// Its display name is the text key "Level_Name_" + levelName, with levelName as the default text. A run
// plays copies of its levels (CopyFrom), so campaign changers and steps may edit them freely.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/foundation/localization/ILocalizationCollectable.h"

namespace game {

class LevelGeneratorParams;

class LevelData : public engine::DataAsset, public ILocalizationCollectable {
public:
    int id = 0;
    std::string levelName;
    engine::AssetRef<game::LevelGeneratorParams> generatorParams;
    engine::Color baseColor{1, 1, 1, 1};
    bool hasTimer = false;
    int timerLength = 0;               // seconds
    engine::TemplateRef timer_prefab;  // a BossRush_Timer template

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;

    // Takes every field of another level (the asset id included).
    void CopyFrom(const LevelData& other);

    std::string NameKey() const { return "Level_Name_" + levelName; }
    std::vector<LocalizedString> OnLocalizationCollection() const override {
        return {{NameKey(), levelName}};
    }
    std::vector<std::string> GetLocalizationIDs() const override { return {NameKey()}; }
    bool SkipLocalization() const override { return false; }
};

}  // namespace game
