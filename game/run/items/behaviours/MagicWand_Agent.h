// The magic wand's lasting part: the agent remembers the secret-room kinds found with magic wands, in the
// order found, and uncovers every room of those kinds on every new board once it is drawn (and on every
// boss-rush board at its first showing). One agent per level scene; it keeps its kinds in the run save
// ("MagicWand_SaveData"), so a continued run goes on uncovering them (MagicWand_SaveLoadController creates
// the agent of a continued run).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/foundation/runsave/GameLevelSaveDataUser.h"
#include "game/foundation/runsave/RunSaveRecords.h"

namespace game {

class MainGameLevelMapController;
class RoomType;

// Uncovers every still-covered room of the kind on the board, in the map's order, each with a fake explosion
// at its anchor (drawn at once, roomUnlocked raised) and smoke there for 0.8 s, shown by `owner`; nothing for
// a kind that is not secret. The number uncovered.
int UncoverRoomsOfType(MainGameLevelMapController& hub, const RoomType& type, const engine::Template* smoke,
                       engine::Component& owner);

class MagicWand_Agent : public GameLevelSaveDataUser<MagicWand_SaveData> {
public:
    static inline MagicWand_Agent* Instance = nullptr;  // the first agent; a later one destroys itself

    engine::Ref<game::MainGameLevelMapController> MainGameLevelMapController;
    std::vector<const RoomType*> TypesToUnlock;  // in the order found
    engine::TemplateRef smokePrefab;
    std::vector<engine::AssetRef<RoomType>> allTypes;  // every room kind: turns saved ids back into kinds

    void Read(engine::FieldReader& r) override;

    // Remembers a secret kind not remembered yet.
    void AddNewType(const RoomType* type);
    void AddNewType(const std::vector<const RoomType*>& types);
    // Every remembered kind uncovered on the board shown.
    void OnLevelStart();
    void UnlcockRooms() { OnLevelStart(); }
    void OnBossRushLevel() { OnLevelStart(); }
    // Smoke on a cell for 0.8 s.
    void CreateSmoke(engine::Vec2Int cell);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LoadAwake(std::shared_ptr<MagicWand_SaveData>) override {}  // read when the agent starts
    std::shared_ptr<MagicWand_SaveData> SaveDataRequest() override;
    std::string GetSaveName() const override { return "MagicWand_SaveData"; }

private:
    void TakeBoard(game::MainGameLevelMapController& hub);
    bool duplicate_ = false;
};

}  // namespace game
