// The main menu's continue button: it offers the saved run (its campaign's difficulty word in the
// campaign's colour, or the challenge's name, and the time played so far) and continues it on a click. The
// save and the win streak stay as they are; the level scene resumes the run from the save.
//
// A saved run whose campaign or challenge the game no longer has cannot be continued: the button hides and
// the save is reported in the log, and kept (a later version of the game may know its campaign again).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/localization/ILocalizationCollectable.h"

namespace game {

class ChallengeRunController;
class ChallengeRunData;
class CompainLevelsData_SO;
class GameLevelSaveLoadController;
class MainMenuUIController;
class SaveLoadController;
class SceneLoader;
struct ProgressionSaveData;

class ContinueGameButton : public engine::Component, public ILocalizationCollectable {
public:
    // A campaign's difficulty word (the default text of its key "campaign_dif_" + text) and colour.
    struct CampaignTextDataHolder {
        engine::AssetRef<CompainLevelsData_SO> campaign;
        std::string text;
        engine::Color color{1, 1, 1, 1};
        void Read(engine::FieldReader& r);
    };

    engine::Ref<engine::Button> Button;  // own object's when not set
    engine::Ref<game::MainMenuUIController> MainMenuUIController;
    engine::AssetRef<game::ChallengeRunController> ChallengeRunController;
    engine::Ref<SceneLoader> loader;
    // Every campaign a saved run may name; none: every campaign of the content.
    std::vector<engine::AssetRef<CompainLevelsData_SO>> campaigns;
    SaveLoadController* saveLoadController = nullptr;
    game::GameLevelSaveLoadController* GameLevelSaveLoadController = nullptr;
    std::shared_ptr<game::ProgressionSaveData> ProgressionSaveData;
    engine::Ref<engine::Text> CampaignText, ModeText, TimeText;
    engine::Color defaultTextColor{1, 1, 1, 1};
    std::vector<CampaignTextDataHolder> TexthHolders;
    bool onStart = false;

    void Read(engine::FieldReader& r) override;

    void OnClick();
    // The campaign of that name, or null (with "CouldNotFindCampaign" logged).
    CompainLevelsData_SO* GetCampaignByName(const std::string& name) const;
    const CampaignTextDataHolder* FindHolder(const CompainLevelsData_SO* campaign, int& index) const;

    std::vector<LocalizedString> OnLocalizationCollection() const override;
    std::vector<std::string> GetLocalizationIDs() const override;
    bool SkipLocalization() const override { return false; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetUp();
    bool ReadSave();
    // The save names a campaign and challenge the game has (or none): it can be continued.
    bool SaveIsPlayable() const;
    void ShowTexts();
    void SetLabel(engine::Text* text, const std::string& value, const engine::Color* color = nullptr) const;
    void OnClick_Challange();
    void OnClick_Campaign();
    engine::ListenerId setUpListener_ = 0;
};

}  // namespace game
