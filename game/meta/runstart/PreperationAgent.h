// PreperationAgent: carries the items marked in the preparation window into the run. The window's start
// hands it the marked items; when the run starts in the level scene (the challenge registry's
// ChallengeStarted) it gives each one to the player, takes it out of the run's item pools, and only then
// clears the item's mark in the preparation record and stores it. So a marked copy is used exactly when it
// is given: quitting between the start press and the run's start keeps the mark for the next run. An agent
// serves one run: it is kept across the scene load to the level, and then destroyed. The newest agent wins.
//   {"type": "PreperationAgent", "ChallengeRunController": "challenges/Registry"}
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/foundation/profile/ProfileRecords.h"

namespace game {

class ChallengeRunController;
class ChallengeRunData;

class PreperationAgent : public engine::Component {
public:
    static inline PreperationAgent* Instance = nullptr;

    engine::AssetRef<game::ChallengeRunController> ChallengeRunController;
    std::vector<engine::TemplateRef> itemsToAdd;
    std::vector<PreperationElementType> kindsToAdd;  // the kind each item's mark belongs to

    void Read(engine::FieldReader& r) override;

    // Adds the item (a copy of that kind) unless it is listed already.
    void AddItem(const engine::Template* item, PreperationElementType kind);
    void ClearItems();
    // The run started: gives the items, clears their marks, and ends the agent.
    void OnChallengeStart(ChallengeRunData* challenge);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
