// The continue button.
#include "game/presentation/menu/ContinueGameButton.h"

#include "engine/core/Content.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/foundation/profile/SaveLoadController.h"
#include "game/foundation/runsave/GameLevelSaveLoadController.h"
#include "game/foundation/runsave/RunSaveRecords.h"
#include "game/presentation/menu/MainMenuUIController.h"
#include "game/presentation/menu/RunStart.h"
#include "game/presentation/ui/SceneLoader.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/challenges/ChallengeRunData.h"
#include "game/run/endofrun/StatisticsController.h"

namespace game {

// Offers the saved run on a menu button: it reads the save, decides whether the game still knows
// its challenge and campaign, fills the labels and hands the run to ContinueRun on a click. Set-up
// waits for the localization, because the labels are built from localized strings. ReadSave
// refreshes the shared ProgressionSaveData and must have returned true before SaveIsPlayable,
// ShowTexts or the two OnClick_ handlers run, since they dereference it unchecked. Set-up,
// re-enabling and a click each read the save anew, so none of them relies on an older result.
void ContinueGameButton::CampaignTextDataHolder::Read(engine::FieldReader& r) {
    r.Field("campaign", campaign);
    r.Field("text", text);
    r.Field("color", color);
}

void ContinueGameButton::Read(engine::FieldReader& r) {
    r.Field("Button", Button);
    r.Field("MainMenuUIController", MainMenuUIController);
    r.Field("ChallengeRunController", ChallengeRunController);
    r.Field("loader", loader);
    r.Field("campaigns", campaigns);
    r.Field("CampaignText", CampaignText);
    r.Field("ModeText", ModeText);
    r.Field("TimeText", TimeText);
    r.Field("defaultTextColor", defaultTextColor);
    r.Field("TexthHolders", TexthHolders);
}

void ContinueGameButton::Start() {
    if (!Button) Button = GetComponent<engine::Button>();
    if (MainLocalizationController::IsSetUp) return SetUp();
    // The listener removes itself before SetUp runs, so a second announcement cannot add the click
    // handler twice.
    setUpListener_ = MainLocalizationController::SetUpComplete.Add(*this, [this] {
        MainLocalizationController::SetUpComplete.Remove(setUpListener_);
        SetUp();
    });
}

// Ends the wait when the button goes before the localization is ready, since the callback captures
// `this`. The id is still 0 when Start called SetUp directly.
void ContinueGameButton::OnDestroy() {
    MainLocalizationController::SetUpComplete.Remove(setUpListener_);
}

// The menu came back to this screen: the save may have gone or come.
void ContinueGameButton::OnEnable() {
    // Until SetUp has run there is nothing to refresh; it does the first read itself.
    if (!onStart) return;
    const bool found = ReadSave();
    // The order of the && matters: after a failed read there is no record for SaveIsPlayable to
    // dereference.
    if (Button) Button->interactable = found && SaveIsPlayable();
}

// True only when the store exists, has the run component, and that component holds a save with a
// progression part. The old pointers are dropped first, so a failure leaves no record from an
// earlier read behind.
bool ContinueGameButton::ReadSave() {
    ProgressionSaveData.reset();
    saveLoadController = SaveLoadController::Instance;
    GameLevelSaveLoadController = nullptr;
    if (!saveLoadController || !saveLoadController->TryGetSaveLoadComponent(GameLevelSaveLoadController)) return false;
    return GameLevelSaveLoadController->HasSaveData() &&
           GameLevelSaveLoadController->GetSaveData().TryGetData("GameLevelProgressionSave", ProgressionSaveData);
}

// Each part is checked only if the save claims it: the challenge by its id in the registry, the
// campaign by its name. A save with neither flag set passes here, and OnClick reports it instead.
bool ContinueGameButton::SaveIsPlayable() const {
    const auto& part = *ProgressionSaveData;
    if (part.hasChallenge && !(ChallengeRunController && ChallengeRunController->GetChallenge(part.curentChallengeID)))
        return false;
    return !part.hasCampaign || GetCampaignByName(part.curentCampaign);
}

void ContinueGameButton::SetUp() {
    const bool found = ReadSave();
    if (Button) Button->onClick.Add(*this, [this] { OnClick(); });
    if (Button) Button->interactable = found;
    // Set even when no save was found, so that a later OnEnable can make the button usable once a
    // save exists.
    onStart = true;
    if (!found) {
        for (engine::Text* t : {ModeText.Get(), CampaignText.Get(), TimeText.Get()})
            if (t) t->gameObject().SetActive(false);
        return;
    }
    if (!SaveIsPlayable()) {
        engine::Log::Error("The saved run names a campaign or challenge this game does not have: it cannot be "
                           "continued, and it is kept");
        gameObject().SetActive(false);
        return;
    }
    ShowTexts();
}

// A missing label is skipped. The object is activated as well, so a label hidden in the scene
// appears once it has a value; a null colour keeps the label's own.
void ContinueGameButton::SetLabel(engine::Text* text, const std::string& value, const engine::Color* color) const {
    if (!text) return;
    text->gameObject().SetActive(true);
    text->SetText(value);
    if (color) text->color = *color;
}

void ContinueGameButton::ShowTexts() {
    // SetUp calls this only after SaveIsPlayable, so the registry, the challenge and any named
    // campaign are known to be found here.
    const auto& part = *ProgressionSaveData;
    int index = 0;
    if (part.hasChallenge) {
        const ChallengeRunData* challenge = ChallengeRunController->GetChallenge(part.curentChallengeID);
        engine::Color color = defaultTextColor;
        if (part.hasCampaign)
            if (const auto* holder = FindHolder(GetCampaignByName(part.curentCampaign), index)) color = holder->color;
        SetLabel(CampaignText.Get(), MainLocalizationController::GetString(challenge->NameKey()), &color);
        // Writes the label's own text back: the point is the activation inside SetLabel, which
        // shows the mode label with its wording unchanged.
        SetLabel(ModeText.Get(), ModeText ? ModeText->text() : "");
    } else if (part.hasCampaign) {
        // A campaign without a holder has no difficulty word or colour, so both labels are left as
        // they are.
        if (const auto* holder = FindHolder(GetCampaignByName(part.curentCampaign), index)) {
            SetLabel(ModeText.Get(), ModeText ? ModeText->text() : "");
            // A holder whose text is "Hard" looks up "campaign_dif_Hard", so the prefix must stay
            // the same as in the two localization methods below.
            SetLabel(CampaignText.Get(), MainLocalizationController::GetString("campaign_dif_" + holder->text),
                     &holder->color);
        }
    }
    std::shared_ptr<StatisticsSaveData> statistics;
    // The statistics are a separate part of the save, found by type; a save without them hides
    // only the time label.
    if (TimeText && GameLevelSaveLoadController->GetSaveData().TryGetData(statistics))
        SetLabel(TimeText.Get(), MainLocalizationController::GetString("Time_Text") + " " +
                                     StatisticsController::FormatTimePlayed(statistics->gameTimePlayed));
    else if (TimeText)
        TimeText->gameObject().SetActive(false);
}

CompainLevelsData_SO* ContinueGameButton::GetCampaignByName(const std::string& name) const {
    for (const auto& c : campaigns)
        if (c && c->CampaignName == name) return c.Get();
    // The content is searched only when the list is empty. A filled list is the complete choice,
    // and a name outside it is not found even if the content has such a campaign.
    if (campaigns.empty())
        for (CompainLevelsData_SO* c : world().content().assets().All<CompainLevelsData_SO>())
            if (c->CampaignName == name) return c;
    engine::Log::Error("CouldNotFindCampaign");
    return nullptr;
}

// Compares the asset itself, not its name. A null campaign matches nothing, and `index` is written
// only on a match, so callers give it a starting value.
const ContinueGameButton::CampaignTextDataHolder* ContinueGameButton::FindHolder(const CompainLevelsData_SO* campaign,
                                                                                int& index) const {
    for (size_t i = 0; i < TexthHolders.size(); ++i)
        if (campaign && TexthHolders[i].campaign.Get() == campaign) {
            index = static_cast<int>(i);
            return &TexthHolders[i];
        }
    return nullptr;
}

void ContinueGameButton::OnClick() {
    // The save may have gone since the button was set up, for example through
    // DeleteSaveData_MenuUI, so a click reads it again and does nothing without one.
    if (!ReadSave()) return;
    // The challenge is tested first because a challenge save may name a campaign too; the other
    // order would continue it as a plain campaign run.
    if (ProgressionSaveData->hasChallenge)
        OnClick_Challange();
    else if (ProgressionSaveData->hasCampaign)
        OnClick_Campaign();
    else
        engine::Log::Error("No Challenge or campaign found!");
}

void ContinueGameButton::OnClick_Challange() {
    ChallengeRunData* challenge =
        ChallengeRunController ? ChallengeRunController->GetChallenge(ProgressionSaveData->curentChallengeID) : nullptr;
    if (!challenge) return engine::Log::Error("Challange in not set");
    // A challenge without a campaign of its own was played on the campaign the save names.
    CompainLevelsData_SO* campaign = challenge->Compain ? challenge->Compain.Get()
                                     : ProgressionSaveData->hasCampaign
                                         ? GetCampaignByName(ProgressionSaveData->curentCampaign)
                                         : nullptr;
    // The campaign may still be null here; ContinueRun refuses that with a logged error and loads
    // nothing.
    ContinueRun({ChallengeRunController.Get(), challenge, campaign, MainMenuUIController.Get(), loader.Get()});
}

void ContinueGameButton::OnClick_Campaign() {
    CompainLevelsData_SO* campaign = GetCampaignByName(ProgressionSaveData->curentCampaign);
    if (!campaign) return engine::Log::Error("Campaign not set");
    // The null challenge is what marks this as a campaign run for the registry.
    ContinueRun({ChallengeRunController.Get(), nullptr, campaign, MainMenuUIController.Get(), loader.Get()});
}

std::vector<LocalizedString> ContinueGameButton::OnLocalizationCollection() const {
    std::vector<LocalizedString> out;
    // Gives each key its default text: a holder with the text "Hard" yields the key
    // "campaign_dif_Hard" and the default "Hard".
    for (const auto& holder : TexthHolders) out.emplace_back("campaign_dif_" + holder.text, holder.text);
    return out;
}

std::vector<std::string> ContinueGameButton::GetLocalizationIDs() const {
    std::vector<std::string> ids;
    for (const auto& holder : TexthHolders) ids.push_back("campaign_dif_" + holder.text);
    return ids;
}

ENGINE_COMPONENT(ContinueGameButton);

}  // namespace game
