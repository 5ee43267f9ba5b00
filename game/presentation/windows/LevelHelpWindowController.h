// The level's help popup: a text message shown by id (the campaign's step help, the tutorial) until it is
// closed or the level ends. The progression asks for its step help on ProgressionBuses::HelpMessage.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class LevelHelpWindowController : public engine::Component {
public:
    static inline LevelHelpWindowController* Instance = nullptr;  // the newest popup

    engine::Ref<engine::GameObject> window;
    engine::Ref<engine::Text> text;

    void Read(engine::FieldReader& r) override;

    // Shows the text of an id in the scene's popup (an empty text closes it; no popup: nothing).
    static void ShowMessage(const std::string& id);
    static void CloseMessage();
    void PrintMessage(const std::string& id);
    void CloseWindow();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
