// A tutorial node with a help text of its own (its fixed text key, shown in the help popup), and the
// delayed input hint of the nodes that wait for the player: shown after `inputHelpDelay` seconds of game
// time, hidden when the player has done what it asks.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/localization/ILocalizationCollectable.h"
#include "game/presentation/tutorial/graph/TutorialNode.h"

namespace game {

class TutorialHelpNode : public TutorialNode, public ILocalizationCollectable {
public:
    std::string helpText;  // the default English text of the key

    virtual const char* HelpId() const = 0;
    void ShowOwnHelp() { ShowHelp(HelpId()); }

    std::vector<LocalizedString> OnLocalizationCollection() const override { return {{HelpId(), helpText}}; }
    std::vector<std::string> GetLocalizationIDs() const override { return {HelpId()}; }
    bool SkipLocalization() const override { return false; }
};

struct TutorialInputHint {
    engine::Ref<engine::GameObject> InputHelp_GM;
    float inputHelpDelay = 5;
    engine::RoutineHandle savedCo;

    void Read(engine::FieldReader& r);
    void Show(engine::Component& owner);
    void Hide();
};

}  // namespace game
