// The preparation window.
#include "game/presentation/preparation/PreperationWindowController.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/meta/achievements/AchievementsController.h"
#include "game/meta/runstart/PreperationAgent.h"
#include "game/meta/runstart/PreperationWindowSaveDataHolder.h"
#include "game/meta/runstart/RunStartDataAgent.h"
#include "game/presentation/preparation/PreperationWindowUiElement.h"
#include "game/presentation/ui/CurrencyWidgets.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/challenges/ChallengeRunData.h"
#include "game/run/items/ItemHolder_SO.h"

namespace game {

// One price row for a kind: costs is indexed by how often the kind was bought, and maxCost applies
// beyond its end.
void PreperationWindowController::PreperationCost::Read(engine::FieldReader& r) {
    r.Required("kind", type);
    r.Field("costs", costs);
    r.Field("maxCost", maxCost);
}

void PreperationWindowController::Read(engine::FieldReader& r) {
    r.Field("PreperationAgent", PreperationAgent);
    // The designer's entries: {"kind": "basic", "count": 1}.
    struct Entry {
        // Only the kind and the count come from content; selected and timesOpen keep the defaults
        // of PrepElementData.
        PrepElementData data;
        void Read(engine::FieldReader& f) {
            f.Required("kind", data.type);
            f.Field("count", data.count);
        }
    };
    // The present list is replaced only when content has the field.
    if (std::vector<Entry> entries; r.Field("datas", entries)) {
        datas.clear();
        for (const Entry& e : entries) datas.push_back(e.data);
    }
    r.Field("uiElements", uiElements);
    r.Field("buyItem", buyItem);
    r.Field("selectItemButton", selectItemButton);
    r.Field("deselectItemButton", deselectItemButton);
    r.Field("StartRun", StartRun);
    r.Field("costs", costs);
    r.Field("AchievementsController", AchievementsController);
    r.Field("normal_complete", normal_complete);
    r.Field("easy_complete", easy_complete);
    r.Field("chalengeName", chalengeName);
    r.Field("chalengeDescription", chalengeDescription);
    r.Field("preperationDatas", preperationDatas);
    r.Field("default_data", default_data);
    r.Field("backButton", backButton);
}

void PreperationWindowController::Awake() {
    // Bound to the successful spend, not to the click, so OnBuyItem_Press runs when the price has
    // already been taken.
    if (buyItem) buyItem->OnSpendSuccess.Add(*this, [this] { OnBuyItem_Press(); });
    if (selectItemButton) selectItemButton->onClick.Add(*this, [this] { OnSelectButton_Press(); });
    if (deselectItemButton) deselectItemButton->onClick.Add(*this, [this] { OnDeSelectButton_Press(); });
    if (StartRun) StartRun->onClick.Add(*this, [this] { OnRunStartPress(); });
    if (backButton) backButton->onClick.Add(*this, [this] { OnBackButtonPress(); });
}

// Both events are static and not tied to this window's life, so what is added here is removed in
// OnDisable. A change of the run's data while the window is open rebuilds it from the start.
void PreperationWindowController::OnEnable() {
    TouchSelectButton::SelectedChanged.Add(*this, [this](TouchSelectButton* b) { OnSelectedChanged(b); });
    RunStartDataAgent::Changed.Add(*this, [this] { Open(); });
    Open();
}

void PreperationWindowController::OnDisable() {
    TouchSelectButton::SelectedChanged.RemoveAll(*this);
    RunStartDataAgent::Changed.RemoveAll(*this);
}

// The order matters: LoadRecord settles which entries GetData reads, SetUp builds the tile list,
// and UpdateAllUI needs both. The selection is reset because it is an index into the list that
// SetUp rebuilds.
void PreperationWindowController::Open() {
    selectedId = -1;
    LoadRecord();
    SetUp();
    SetTitle();
    UpdateAllUI();
}

void PreperationWindowController::LoadRecord() {
    saveHolder = PreperationWindowSaveDataHolder::Find();
    if (!saveHolder || saveHolder->GetSaveData().datas.empty()) {
        engine::Log::Error("Could not load Preperation Save data");
        // The record starts from the designer's entries. With no holder at all, GetData works on
        // datas directly and Store writes nothing.
        if (saveHolder) saveHolder->GetSaveData().datas = datas;  // stored at the first start or back press
        return;
    }
    // A kind the designer added since the record was stored joins it.
    for (const PrepElementData& entry : datas)
        if (!saveHolder->Find(entry.type)) saveHolder->GetSaveData().datas.push_back(entry);
}

// Returns a pointer into the live vector, so it must not be kept across LoadRecord, which may add
// entries and move them.
PrepElementData* PreperationWindowController::GetData(PreperationElementType type) {
    std::vector<PrepElementData>& live = saveHolder ? saveHolder->GetSaveData().datas : datas;
    for (PrepElementData& entry : live)
        if (entry.type == type) return &entry;
    return nullptr;
}

// With costs 10, 20, 30 and maxCost 50, timesOpen 0 costs 10, 2 costs 30, and 3 or more costs 50.
// The first row of the kind decides, and a kind without a row costs default_cost.
int PreperationWindowController::GetCost(int timesOpen, PreperationElementType type) const {
    for (const PreperationCost& cost : costs)
        if (cost.type == type)
            return timesOpen >= 0 && timesOpen < static_cast<int>(cost.costs.size())
                       ? cost.costs[static_cast<size_t>(timesOpen)]
                       : cost.maxCost;
    return default_cost;
}

// The basic kind is open from the start, normal needs easy_complete, and each other kind needs
// normal_complete. A missing controller or achievement reference counts as locked.
bool PreperationWindowController::IsUnlocked(PreperationElementType type) const {
    const auto unlocked = [this](const engine::AssetRef<Achievment>& a) {
        return AchievementsController && a && AchievementsController->IsUnlocked(a.Get());
    };
    switch (type) {
        case PreperationElementType::basic: return true;
        case PreperationElementType::normal: return unlocked(easy_complete);
        default: return unlocked(normal_complete);
    }
}

// A challenge takes precedence over the campaign, and the first data set that accepts it wins.
// When none accepts the challenge, the campaign is not tried and default_data is used.
const PreperationData_SO* PreperationWindowController::GetPrepData(const RunStartDataAgent* runStart) const {
    if (runStart && runStart->challenge) {
        for (const auto& data : preperationDatas)
            if (data && data->CanGetItem(runStart->challenge.Get())) return data.Get();
    } else if (runStart) {
        for (const auto& data : preperationDatas)
            if (data && data->CanGetItem(runStart->campaign.Get())) return data.Get();
    }
    return default_data.Get();
}

bool PreperationWindowController::TryGetElement(PreperationElementType type,
                                                PreperationWindowUiElement*& element) const {
    for (const auto& tile : uiElements)
        if (tile && tile->type == type) {
            element = tile.Get();
            return true;
        }
    // Cleared on failure, so the caller does not go on with an earlier tile.
    element = nullptr;
    return false;
}

// Hides each tile and then shows those the run's data asks for, so tiles of an earlier run do not
// remain. Without data the window shows no tiles.
void PreperationWindowController::SetUp() {
    for (const auto& tile : uiElements)
        if (tile) tile->gameObject().SetActive(false);
    activatedUis.clear();
    items.clear();
    const PreperationData_SO* data = GetPrepData(RunStartDataAgent::Instance);
    if (!data) return;
    for (const auto& element : data->items) {
        PreperationWindowUiElement* tile = nullptr;
        // One tile a kind: a kind listed twice shows its first item.
        if (!TryGetElement(element.type, tile) ||
            std::find(activatedUis.begin(), activatedUis.end(), tile) != activatedUis.end())
            continue;
        // activatedUis and items grow together and share one index, which selectedId, UpdateAllUI
        // and OnRunStartPress depend on. Add to both or to neither.
        activatedUis.push_back(tile);
        items.push_back(element.itemPrefab.Get());
        tile->gameObject().SetActive(true);
    }
}

// The texts are set even when name and description stay empty, as for no run or a campaign not
// named below, which clears what an earlier run left. A challenge's Name is the end of its text
// key: "Abc" looks up "challenge_name_Abc".
void PreperationWindowController::SetTitle() {
    const RunStartDataAgent* runStart = RunStartDataAgent::Instance;
    std::string name, description;
    const std::string title = MainLocalizationController::GetString("Menu_Modes_Title_Text") + ": ";
    if (runStart && runStart->challenge) {
        const ChallengeRunData& challenge = *runStart->challenge;
        name = title + MainLocalizationController::GetString("challenge_name_" + challenge.Name);
        description = name;
    } else if (runStart && runStart->campaign) {
        const std::string& campaign = runStart->campaign->CampaignName;
        const char* key = campaign == "Easy_C"     ? "Menu_StartRun_Easy_Text"
                          : campaign == "Normal_C" ? "Menu_StartRun_Normal_Text"
                          : campaign == "Long_C"   ? "Menu_StartRun_Hard_Text"
                                                   : nullptr;
        if (key) name = title + MainLocalizationController::GetString(key);
    }
    if (chalengeName) chalengeName->SetText(name);
    if (chalengeDescription) chalengeDescription->SetText(description);
}

void PreperationWindowController::UpdateAllUI() {
    // Tiles may share their panel's texts: all are hidden first, then the selected tile shows its own.
    for (const PreperationWindowUiElement* tile : activatedUis)
        for (const auto& text : {tile->ItemDescription, tile->HiddenDescription})
            if (text) text->gameObject().SetActive(false);
    // A tile whose kind has no entry is skipped and keeps its previous look.
    for (size_t i = 0; i < activatedUis.size(); ++i)
        if (const PrepElementData* entry = GetData(activatedUis[i]->type))
            activatedUis[i]->UpdateUI(ItemHolder_SO::ItemOf(items[i]), entry->count, entry->selected,
                                      IsUnlocked(entry->type));
}

// Turns the selected tile into its entry; null means no tile is chosen or its kind has no entry,
// and the button handlers then do not change any entry.
PrepElementData* PreperationWindowController::SelectedEntry() {
    if (selectedId < 0 || selectedId >= static_cast<int>(activatedUis.size())) return nullptr;
    return GetData(activatedUis[static_cast<size_t>(selectedId)]->type);
}

// The event is shared by all such buttons, so one that is not among the active tiles is ignored
// and the present selection stays. For an active tile the buy button gets that kind's next price.
void PreperationWindowController::OnSelectedChanged(TouchSelectButton* button) {
    const auto found = std::find(activatedUis.begin(), activatedUis.end(), button);
    if (!button || found == activatedUis.end()) return;
    selectedId = static_cast<int>(found - activatedUis.begin());
    if (const PrepElementData* entry = SelectedEntry(); entry && buyItem)
        buyItem->SetAmmount(GetCost(entry->timesOpen, entry->type));
    UpdateAllUI();
}

// Moves one copy from the count to the run: count 1 becomes 0 with selected set, and deselecting
// makes it 1 again. Other kinds are left alone, so several can be selected at once. It returns
// false without a change when the kind is already selected, locked or out of copies.
bool PreperationWindowController::Select(PrepElementData& entry) {
    if (entry.selected || entry.count <= 0 || !IsUnlocked(entry.type)) return false;
    entry.selected = true;
    --entry.count;
    UpdateAllUI();
    return true;
}

void PreperationWindowController::OnSelectButton_Press() {
    if (PrepElementData* entry = SelectedEntry()) Select(*entry);
}

// The reverse of Select; the copy goes back to the count. The record is changed in memory only
// until the next Store.
void PreperationWindowController::OnDeSelectButton_Press() {
    PrepElementData* entry = SelectedEntry();
    if (!entry || !entry->selected) return;
    entry->selected = false;
    ++entry->count;
    UpdateAllUI();
}

// A copy can be bought only when none is left or selected. With costs 10, 20, 30, count 0 and
// timesOpen 1, the purchase makes count 1 and timesOpen 2, Select takes the count back to 0, and
// the button then shows 30.
void PreperationWindowController::OnBuyItem_Press() {
    PrepElementData* entry = SelectedEntry();
    // The spend button has taken the price: a copy that cannot be had gives it back.
    if (!entry || entry->selected || entry->count > 0 || !IsUnlocked(entry->type)) {
        if (buyItem) buyItem->RefundLast();
        return;
    }
    ++entry->count;
    ++entry->timesOpen;
    // Comes after the count is raised, because Select refuses a count of 0.
    Select(*entry);
    if (buyItem) buyItem->SetAmmount(GetCost(entry->timesOpen, entry->type));
    Store();  // paid now: the copy is kept even if the game ends before start or back
}

// Hands the selected items to the agent. Nothing is deducted here, since Select already took each
// copy from its count; deducting again would charge it twice.
void PreperationWindowController::OnRunStartPress() {
    for (size_t i = 0; i < items.size(); ++i) {
        PrepElementData* entry = GetData(activatedUis[i]->type);
        if (!entry || !entry->selected) continue;
        // Without an agent the items are not handed over, but the record is still stored below.
        if (game::PreperationAgent* agent = Agent()) agent->AddItem(items[i], entry->type);
        if (entry->count < 0) {
            entry->count = 0;
            engine::Log::Error("Prep Item count was negative");
        }
    }
    Store();
}

// Stores the selection together with the counts. A selected copy has already left its count, so
// the two must be saved as one.
void PreperationWindowController::OnBackButtonPress() {
    Store();
}

// A reference set in content goes before the shared instance. The member has the same name as the
// class, so the class must be written with game:: here.
game::PreperationAgent* PreperationWindowController::Agent() const {
    return PreperationAgent ? PreperationAgent.Get() : game::PreperationAgent::Instance;
}

// Without a holder or a store this does nothing, and the changes last only as long as the data in
// memory.
void PreperationWindowController::Store() {
    if (saveHolder && SaveLoadController::Instance) saveHolder->Save_SaveData(*SaveLoadController::Instance);
}

ENGINE_COMPONENT(PreperationWindowController);

}  // namespace game
