// Practice: one level for each secret room kind to practise. When a level has been drawn, every other secret
// room is uncovered, so only the practised kind is left to find; damage is healed at once; a won level is
// played again from the same settings. A level choice made while a level is being drawn is ignored. The
// scene opens on its first kind.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class LevelData;
class MainGameLevelMapController;
class RoomType;

class MainPracticeController : public engine::Component {
public:
    std::vector<engine::AssetRef<LevelData>> levelDatas;
    std::vector<engine::AssetRef<RoomType>> typeToHide;  // the kind practised with each level
    engine::Ref<game::MainGameLevelMapController> MainGameLevelMapController;  // the scene's when not set
    int savedId = -1;
    bool renderEnded = true;
    engine::Event<int> LevelChosen;  // a level choice was taken (its index)

    void Read(engine::FieldReader& r) override;

    // Chooses a level, while no level is being drawn.
    void LoadLevel(int levelId);
    // Plays the chosen level (again), while no level is being drawn.
    void LoadSavedLevel();
    // Uncovers and draws every secret room but those of the practised kind.
    void ShowSecretRooms();

protected:
    void Awake() override;
    void Start() override;

private:
    bool HasLevel() const { return savedId >= 0 && savedId < static_cast<int>(typeToHide.size()); }
};

}  // namespace game
