// MainMenu_CollectionWInodw: the main menu's summary of the profile's progress, filled each time it is
// shown: the items found ("found/all": the achievements that grant items unlocked, plus the items available
// from the start), the achievements unlocked ("7/20") and one overall figure, a whole percentage in which an
// item counts half an achievement.
//   {"type": "MainMenu_CollectionWInodw", "mainProgress": "Main", "achProgress": "Achievements",
//    "itemProgress": "Items", "itemAchs": [...], "achAchs": [...], "AchievementsController":
//    "achievements/Registry", "defaultPool": "pools/DefaultItems"}
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace game {

class Achievment;
class AchievementsController;
class ItemHolder_SO;

class MainMenu_CollectionWInodw : public engine::Component {
public:
    engine::Ref<engine::Text> mainProgress, achProgress, itemProgress;
    std::vector<engine::AssetRef<Achievment>> itemAchs, achAchs;
    engine::AssetRef<game::AchievementsController> AchievementsController;
    engine::AssetRef<ItemHolder_SO> defaultPool;

    void Read(engine::FieldReader& r) override;

    // The three figures from the counts: items I of N item achievements unlocked plus D items from the
    // start, achievements A of M.
    static std::string ItemsText(int I, int N, int D);
    static std::string AchievementsText(int A, int M);
    static std::string MainText(int A, int M, int I, int N);

protected:
    void OnEnable() override;

private:
    engine::Routine Fill();
    int Unlocked(const std::vector<engine::AssetRef<Achievment>>& list) const;
};

}  // namespace game
