// CheatsWindowController: the options window's cheat switches. When it starts, each toggle shows its field of
// the "Cheats" record, and each change writes the field in place; the record is stored with the profile's next
// write, and the change takes effect when the next level scene starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace game {

class CheatsSaveLoadDataHolder;
class SaveLoadController;

class CheatsWindowController : public engine::Component {
public:
    engine::Ref<engine::Toggle> infHp, infGold, showRooms;
    SaveLoadController* controller = nullptr;  // the profile store, taken when the window starts
    engine::Ref<CheatsSaveLoadDataHolder> cheats;

    void Read(engine::FieldReader& r) override;

protected:
    void Start() override;
};

}  // namespace game
