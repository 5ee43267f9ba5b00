// The treasure room: its transition's end starts the node's dialog; it completes when the treasure window
// closes (an item taken, or the gold).
#pragma once

#include "engine/core/Assets.h"
#include "game/presentation/tutorial/graph/TutorialNode.h"

namespace game {

class Tutorial_Node_5_0 : public TutorialNode {
public:
    engine::AssetRef<DialogData> data;

    void Read(engine::FieldReader& r) override;
    void OnSetUp(Remake_TutorialController& controller) override;
};

}  // namespace game
