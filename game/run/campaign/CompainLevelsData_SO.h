// A campaign: the ordered steps of a run, each a progression action with the level it plays (or none), and
// optional help texts by step. Two campaigns are the same campaign when their CampaignName is the same, so
// the run's copy equals the asset it was copied from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace game {

class CampaingHelpData;
class LevelData;
class ProgressionAction;

class CompainLevelsData_SO : public engine::DataAsset {
public:
    struct CompainLevel {
        engine::AssetRef<ProgressionAction> levelAction;
        engine::AssetRef<LevelData> level;  // may be null

        void Read(engine::FieldReader& r);
    };

    std::string CampaignName;
    std::string ShowName;
    std::vector<CompainLevel> levels;
    engine::AssetRef<CampaingHelpData> helpData;  // may be null
    // The campaign's dialogs (a CampaignDialogData, which the level's dialog controller reads); may be null.
    engine::AssetRef<engine::DataAsset> dialogData;

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;

    bool Equals(const CompainLevelsData_SO& other) const { return CampaignName == other.CampaignName; }
    int CompareTo(const CompainLevelsData_SO& other) const {
        return CampaignName.compare(other.CampaignName);
    }
    // The same object, or both present with the same name; one present and one absent are unequal.
    static bool AreEqual(const CompainLevelsData_SO* a, const CompainLevelsData_SO* b);

    // The run's copy: the steps are copied (sharing their action assets) and every level is replaced by a
    // copy of it, which the copy owns.
    std::unique_ptr<CompainLevelsData_SO> GetAlmostDeepCopy() const;
};

}  // namespace game
