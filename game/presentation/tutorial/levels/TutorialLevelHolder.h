// One hand-made tutorial level: the scene object under which its room views lie (kept inactive, so that
// they never show: the scene-built generator reads them and the board draws the level), the lesson page of
// the book's tutorial chapter it goes with, and whether that page opens when the level starts.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Room_GM_TypeHolder;

class TutorialLevelHolder : public engine::Component {
public:
    engine::Ref<engine::GameObject> levelHolder;
    int tutorialChapterID = -1;
    bool OpenBookOnStart = false;

    void Read(engine::FieldReader& r) override;

    // Every room view under the holder, inactive ones included.
    std::vector<Room_GM_TypeHolder*> GetAllRooms() const;
};

}  // namespace game
