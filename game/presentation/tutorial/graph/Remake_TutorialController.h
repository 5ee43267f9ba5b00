// The tutorial's guide: a strictly ordered list of nodes, one active at a time, from the end of the
// tutorial's first transition. A node runs from its set-up until it completes; its completion, and only the
// active node's, moves the guide on by one. After the last node the guide is idle.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game {

class DialogTrigger;
class GameDialogController;
class GameProgressionController;
class GameUIController;
class MainGameLevelMapController;
class Player;
class SecretRoomBookController;
class Tutorial_Action;
class TutorialNode;

class Remake_TutorialController : public engine::Component {
public:
    // An in-dialog trigger tied to a tutorial action.
    struct TriggerActionPair {
        engine::AssetRef<game::DialogTrigger> DialogTrigger;
        engine::Ref<Tutorial_Action> Action;

        void Read(engine::FieldReader& r);
    };

    engine::Ref<SecretRoomBookController> bookController;  // the scene's when not set
    std::vector<engine::Ref<TutorialNode>> nodes;
    engine::Ref<game::GameProgressionController> GameProgressionController;  // the run's when not set
    engine::Ref<game::GameDialogController> GameDialogController;            // the scene's when not set
    int curentNodeIndex = 0;
    engine::Ref<engine::Camera> mainCam;  // the board camera; the main camera when not set
    engine::Ref<game::Player> player;
    engine::Ref<game::GameUIController> GameUIController;
    engine::Ref<game::MainGameLevelMapController> MainGameLevelMapController;

    void Read(engine::FieldReader& r) override;

    // The node being played, or null before the first and after the last.
    TutorialNode* CurentNode() const;
    void ActivateNode(TutorialNode& node);
    void DeactivateNode(TutorialNode& node);
    void OnNodeCompleted(TutorialNode& node);

protected:
    void Awake() override;
    void Start() override;

private:
    void OnFirstTransitionEnd();
    bool started_ = false;
    engine::ListenerId firstTransition_ = 0;
};

}  // namespace game
