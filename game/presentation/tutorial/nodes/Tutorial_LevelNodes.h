// The nodes of a whole level: each transition end starts the node's dialog; each of its dialog ends shows
// the node's help (and its board marks, where it has some); it completes when the level is over. One class
// a lesson, so that each keeps its own help text: the common secret room (2_0), the walled ones (3_0),
// the rooms with one door (4_0), flags and items (6_0).
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "game/presentation/tutorial/nodes/TutorialHelpNode.h"

namespace game {

class Tutorial_LevelDialogNode : public TutorialHelpNode {
public:
    engine::AssetRef<DialogData> data;
    engine::Ref<engine::GameObject> wallsTutObjs;  // marks on the board shown after the dialog; optional

    void Read(engine::FieldReader& r) override;
    void OnSetUp(Remake_TutorialController& controller) override;
    void OnComplete() override;
    // Shows the board marks (a scene event may call it once the board is drawn).
    void OnRenderOver();
};

class Tutorial_Node_2_0 : public Tutorial_LevelDialogNode {
public:
    const char* HelpId() const override { return "Tutorial_2_0_HelpMessage"; }
};

class Tutorial_Node_3_0 : public Tutorial_LevelDialogNode {
public:
    const char* HelpId() const override { return "Tutorial_3_0_HelpMessage"; }
};

class Tutorial_Node_4_0 : public Tutorial_LevelDialogNode {
public:
    const char* HelpId() const override { return "Tutorial_4_0_HelpMessage"; }
};

class Tutorial_Node_6_0 : public Tutorial_LevelDialogNode {
public:
    const char* HelpId() const override { return "Tutorial_6_0_HelpMessage"; }
};

}  // namespace game
