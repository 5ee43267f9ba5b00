// The challenge registry as the run's step machine sees it: which campaign and item pools the run takes, the
// current challenge's id for the run save, whether the profile's unlocked items join the pools, and the run's
// challenge events (raised with the current challenge, null for a plain run). ChallengeRunController
// (game/run/challenges/) implements it; the progression and its steps name the registry by asset id, because
// the challenges build on the progression.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Event.h"

namespace game {

class ChallengeRunData;
class CompainLevelsData_SO;
class ItemHolder_SO;

class IChallengeRegistry : public engine::DataAsset {
public:
    using ChallengeEvent = engine::Event<ChallengeRunData*>;

    // A run starts (fresh or continued), is won, is lost.
    ChallengeEvent ChallengeStarted, ChallengeVictory, ChallengeFail;

    // The campaign the run plays: the current challenge's own, else the default one (null: none).
    virtual const CompainLevelsData_SO* RunCampaign() const = 0;
    // The pools a fresh run starts with: the current challenge's own, or null for the default pools.
    virtual const ItemHolder_SO* RunItemPool() const = 0;
    // Whether the profile's unlocked items join a fresh run's pools (always without a challenge).
    virtual bool RunUsesUnlocks() const = 0;
    // The current challenge's id as the run save keeps it, or -1 without a challenge.
    virtual int CurrentChallengeId() const = 0;
};

}  // namespace game
