// Whether this build carries the developer tools; the build defines UG_DEV_TOOLS for this file only.
#include "game/GameInfo.h"

namespace game {

bool DeveloperToolsBuilt() {
#ifdef UG_DEV_TOOLS
    return true;
#else
    return false;
#endif
}

}  // namespace game
