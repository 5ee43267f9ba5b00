// The achievements won by a run's victory:
// - Achivement_OnShortCompain_Vicotry: any run without a challenge;
// - Achievement_CampaignComplete: `Campaign` without a challenge;
// - Achievement_SpeedRun_Campaign: `Campaign` without a challenge within `secondsToComplete` of play;
// - Achievement_LongCompain_Victory: `longCompain` without a challenge;
// - Achievment_SomeCampaignVictory: the campaign chosen for a run without a challenge is `campaignData`;
// - Achievement_ChallengeComplete: the challenge `challenge`.
// Three of them announce each challenge they unlock with the `ui` popup (the long campaign's does not).
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Template.h"
#include "game/meta/achievements/Achievment.h"

namespace game {

class ChallengeRunData;
class CompainLevelsData_SO;

// A victory achievement that unlocks its challenges first, with or without the popup.
class ChallengeGrantingVictory : public Achievment {
public:
    engine::TemplateRef ui;  // an ItemUnlockedUI template

    void Read(engine::FieldReader& r) override;

protected:
    void OnUnlock(const AchivementArgs& args) override;
    virtual bool AnnouncesChallenges() const { return true; }
};

class Achivement_OnShortCompain_Vicotry : public ChallengeGrantingVictory {
public:
    void OnRunVictory(const AchivementArgs& args) override;
};

class Achievement_LongCompain_Victory : public ChallengeGrantingVictory {
public:
    engine::AssetRef<CompainLevelsData_SO> longCompain;

    void Read(engine::FieldReader& r) override;
    void OnRunVictory(const AchivementArgs& args) override;

protected:
    bool AnnouncesChallenges() const override { return false; }
};

class Achievment_SomeCampaignVictory : public ChallengeGrantingVictory {
public:
    engine::AssetRef<CompainLevelsData_SO> campaignData;

    void Read(engine::FieldReader& r) override;
    void OnRunVictory(const AchivementArgs& args) override;
};

class Achievement_CampaignComplete : public Achievment {
public:
    engine::AssetRef<CompainLevelsData_SO> Campaign;

    void Read(engine::FieldReader& r) override;
    void OnRunVictory(const AchivementArgs& args) override;
    virtual bool CanInvoke() { return true; }
};

class Achievement_SpeedRun_Campaign : public Achievment {
public:
    engine::AssetRef<CompainLevelsData_SO> Campaign;
    float secondsToComplete = 0;

    void Read(engine::FieldReader& r) override;
    void OnRunVictory(const AchivementArgs& args) override;
    virtual bool CanInvoke() { return true; }
};

class Achievement_ChallengeComplete : public Achievment {
public:
    engine::AssetRef<ChallengeRunData> challenge;

    void Read(engine::FieldReader& r) override;
    void OnRunStarted(const AchivementArgs& args) override;
    void OnRunVictory(const AchivementArgs& args) override;
};

}  // namespace game
