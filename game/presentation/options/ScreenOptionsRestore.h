// Puts the window back as the options left it when the game starts: full screen when the "Options" record
// says so, else the saved windowed size (kept within the display's usable area). A record never written by
// the options (no size) leaves the window as it opened. Put it in the boot scene, after the profile store.
#pragma once

#include "engine/core/Component.h"

namespace game {

class ScreenOptionsRestore : public engine::Component {
protected:
    void Start() override;
};

}  // namespace game
