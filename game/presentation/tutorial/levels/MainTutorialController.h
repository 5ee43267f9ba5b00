// The tutorial scene's levels: the hand-made level of the current step (the run's ITutorialLevelSource,
// read by the scene-built generator at every set-up, so a restarted level is read again), the level count
// following the victories, the player healed to full red hearts after every hit, the level restarted on a
// defeat, and the lesson page of the current level in the book.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/run/progression/ITutorialLevelSource.h"

namespace game {

class MainGameLevelMapController;
class Room_GM_TypeHolder;
class SecretRoomBookController;
class TutorialLevelHolder;

class MainTutorialController : public engine::Component, public ITutorialLevelSource {
public:
    engine::Ref<MainGameLevelMapController> main;  // the board hub; the scene's when not set
    std::vector<engine::Ref<TutorialLevelHolder>> tutorialLevelHolders;  // in level order
    int curentLevelID = 0;
    engine::Ref<SecretRoomBookController> tutorialBook;  // the scene's when not set
    engine::Event<> OnNextStage;

    void Read(engine::FieldReader& r) override;

    void OnVictory();
    // The current level's room views, inactive ones included; none after the last level.
    std::vector<Room_GM_TypeHolder*> GetCurentLevel() const;
    // The current level's lesson page, or -1 outside the levels.
    int GetCurentBookChapter() const;
    void OpenCurentTutorialPage();
    void OpenCloseTutorialBook();
    void Restart();

    std::vector<HandPlacedRoom> GetTutorialRooms() const override;

protected:
    void Awake() override;
    void Start() override;

private:
    const TutorialLevelHolder* CurentHolder() const;
};

}  // namespace game
