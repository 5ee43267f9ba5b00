// PreperationWindowController: the preparation screen of the main menu, between choosing a run and starting
// it. It offers the preparation items of the next run's campaign or challenge (PreperationData_SO, up to
// one tile a kind), sells more copies for money (the price grows with each copy of a kind bought) and lets
// the player mark one copy of each kind for the run. Start hands the marked items to the PreperationAgent,
// which gives them when the run starts; Back keeps the marks for the next opening. The copies owned, bought
// and marked are the profile record "PreperationWindow", stored at each start and back press (a purchase is
// stored with the wallet at once).
//
// Marking is guarded: a kind is marked only while it is unlocked, has a copy left and is not marked already,
// and unmarked only while it is marked; a copy bought that cannot be marked is refunded.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/profile/ProfileRecords.h"
#include "game/meta/runstart/PreperationData_SO.h"

namespace game {

class Achievment;
class AchievementsController;
class PreperationAgent;
class PreperationWindowSaveDataHolder;
class PreperationWindowUiElement;
class RunStartDataAgent;
class SpendCurrencyButton;
class TouchSelectButton;

class PreperationWindowController : public engine::Component {
public:
    using PreperationElementType = game::PreperationElementType;

    // The price of each copy of a kind bought: `costs` in order, then `maxCost` for every later one.
    struct PreperationCost {
        PreperationElementType type = PreperationElementType::basic;
        std::vector<int> costs;
        int maxCost = 0;
        void Read(engine::FieldReader& r);
    };

    static constexpr int default_cost = 150;

    engine::Ref<game::PreperationAgent> PreperationAgent;  // the newest agent when not set
    std::vector<PrepElementData> datas;  // the designer's entries until the record replaces them
    std::vector<engine::Ref<PreperationWindowUiElement>> uiElements;
    std::vector<PreperationWindowUiElement*> activatedUis;  // the tiles of this run
    std::vector<const engine::Template*> items;             // their items, same index
    int selectedId = -1;                                    // in activatedUis
    engine::Ref<SpendCurrencyButton> buyItem;
    engine::Ref<engine::Button> selectItemButton, deselectItemButton, StartRun;
    engine::Ref<engine::Button> backButton;  // optional: the screen's back control
    std::vector<PreperationCost> costs;
    engine::AssetRef<game::AchievementsController> AchievementsController;
    engine::AssetRef<Achievment> normal_complete, easy_complete;
    engine::Ref<engine::Text> chalengeName, chalengeDescription;
    std::vector<engine::AssetRef<PreperationData_SO>> preperationDatas;
    engine::AssetRef<PreperationData_SO> default_data;
    PreperationWindowSaveDataHolder* saveHolder = nullptr;

    void Read(engine::FieldReader& r) override;

    int GetCost(int timesOpen, PreperationElementType type) const;
    bool IsUnlocked(PreperationElementType type) const;
    const PreperationData_SO* GetPrepData(const RunStartDataAgent* runStart) const;
    bool TryGetElement(PreperationElementType type, PreperationWindowUiElement*& element) const;
    // The entry of that kind, or null.
    PrepElementData* GetData(PreperationElementType type);
    void UpdateAllUI();

    void OnSelectedChanged(TouchSelectButton* button);
    void OnSelectButton_Press();
    void OnDeSelectButton_Press();
    void OnBuyItem_Press();
    void OnRunStartPress();
    void OnBackButtonPress();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Reads the record and the next run, and shows that run's tiles.
    void Open();
    void LoadRecord();
    void SetUp();
    void SetTitle();
    // The selected tile's entry; null while no tile of this run is selected.
    PrepElementData* SelectedEntry();
    bool Select(PrepElementData& entry);
    void Store();
    game::PreperationAgent* Agent() const;
};

}  // namespace game
