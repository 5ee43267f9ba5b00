// A campaign's dialogs: four pools (the campaign's start, the player's death, the last step, the campaign's
// victory), each of holders gated by achievements. A draw takes, among the holders whose gates pass, one at
// random (the engine's global generator: cosmetic, never a seeded stream).
#pragma once

#include <vector>

#include "engine/core/Assets.h"

namespace game {

class Achievment;
class AchievementsController;
class DialogData;

class CampaignDialogData : public engine::DataAsset {
public:
    struct DialogHolder {
        engine::AssetRef<Achievment> unlockedAchievement;  // needed unlocked; may be null
        engine::AssetRef<Achievment> lockedAchievement;    // needed still locked; may be null
        engine::AssetRef<DialogData> data;

        void Read(engine::FieldReader& r);
        // Whether the gates pass. Without a registry every gate counts as locked.
        bool CanInvoke(const game::AchievementsController* achievements) const;
    };

    std::vector<DialogHolder> onCampaignStart, OnDeath, OnLastLevelReached, onCampaignFinish;
    engine::AssetRef<game::AchievementsController> AchievementsController;  // the registry; may be null
    const DialogHolder* curent = nullptr;                         // the holder drawn last

    void Read(engine::FieldReader& r) override;

    // A holder of the pool whose gates pass, at random; null when none passes.
    const DialogHolder* GetRandomData(const std::vector<DialogHolder>& pool) const;
    // Each draws from its pool, keeps the holder in `curent` and gives its dialog; false without one.
    bool GetDialog_OnStart(DialogData*& data) { return Draw(onCampaignStart, data); }
    bool GetDialog_OnDeath(DialogData*& data) { return Draw(OnDeath, data); }
    bool GetDialog_OnLastLevel(DialogData*& data) { return Draw(OnLastLevelReached, data); }
    bool GetDialog_OnVictory(DialogData*& data) { return Draw(onCampaignFinish, data); }

private:
    bool Draw(const std::vector<DialogHolder>& pool, DialogData*& data);
};

}  // namespace game
