// The content check of dialogs: every dialog fits the dialog windows' speaker slots (a speaker beyond them
// would take another's box over), and a campaign's dialogs are campaign dialog pools.
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "game/presentation/dialogs/CampaignDialogData.h"
#include "game/presentation/dialogs/DialogData.h"
#include "game/presentation/dialogs/DialogWindowUI.h"
#include "game/run/campaign/CompainLevelsData_SO.h"

namespace game {

namespace {

// Compares the loaded dialogs with the dialog windows found in the templates, then checks the type
// of each campaign's dialog data, and adds what does not fit to the problem list. Nothing here
// ties a dialog to one window, so each dialog must fit each window: with windows of two and three
// slots, a dialog of three speakers is reported for the first.
void CheckDialogs(engine::Content& content, engine::ContentProblems& problems) {
    for (const engine::Template* t : content.Templates()) {
        const engine::GameObject* prototype = t->Prototype();
        if (!prototype) continue;
        for (const DialogWindowUI* window : prototype->GetComponentsInChildren<DialogWindowUI>(true)) {
            size_t slots = 0;
            // An empty entry is no slot, since the window passes over it when it looks for a box.
            for (const auto& actor : window->dialogActors) slots += actor ? 1 : 0;
            for (const DialogData* dialog : content.assets().All<DialogData>())
                if (dialog->Speakers().size() > slots)
                    dialog->Problem(problems, "messages",
                                    "the dialog has " + std::to_string(dialog->Speakers().size()) +
                                        " speakers, but the dialog window " + t->id + " has " +
                                        std::to_string(slots) + " speaker slots");
        }
    }
    for (const CompainLevelsData_SO* campaign : content.assets().All<CompainLevelsData_SO>())
        if (campaign->dialogData && !dynamic_cast<const CampaignDialogData*>(campaign->dialogData.Get()))
            campaign->Problem(problems, "dialogData", "expected a CampaignDialogData");
}

// The comma expression runs AddCheck while the program's static objects are initialized and leaves
// true as the value to store.
[[maybe_unused]] const bool registeredCheck = (engine::Content::AddCheck("dialogs", CheckDialogs), true);

}  // namespace

}  // namespace game
