// The progression's global buses that presentation listens to: a step's help text is to be shown
// (HelpMessage, with the text's id: the level's help popup shows it) and the board's frame changes
// (NewBorder, with the frame's template: the background border shows it). They are declared here, in the
// run, so that the progression never includes presentation's headers (presentation builds on the run).
// Static, so they outlive every scene; listeners are added with an owner and are skipped once it is
// destroyed.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Template.h"

namespace game {

struct ProgressionBuses {
    static inline engine::Event<const std::string&> HelpMessage;
    static inline engine::Event<engine::TemplateRef> NewBorder;
};

}  // namespace game
