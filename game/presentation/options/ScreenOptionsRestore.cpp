// Restoring the saved screen options at start.
#include "game/presentation/options/ScreenOptionsRestore.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "game/foundation/options/OptionsSaveLoadDataHolder.h"
#include "game/foundation/profile/SaveLoadController.h"

namespace game {

void ScreenOptionsRestore::Start() {
    engine::Screen* screen = world().Service<engine::Screen>();
    OptionsSaveLoadDataHolder* options = nullptr;
    // The order matters: TryGetSaveLoadComponent fills options, and only after it succeeds may
    // HasSaveData be asked.
    if (!screen || !SaveLoadController::Instance || !SaveLoadController::Instance->TryGetSaveLoadComponent(options) ||
        !options->HasSaveData())
        return;
    const GameOptionSaveData& record = options->GetSaveData();
    // Full screen takes the display's native size; the saved windowed size stays untouched in the
    // record for the later return.
    if (record.fullscreen) {
        const engine::Vec2Int native = screen->nativeSize();
        screen->SetResolution(native.x, native.y, true);
    } else if (record.screenWidth > 0 && record.screenHeight > 0) {
        // Each side is limited on its own: a saved 1080 x 1920 in a usable area of 1920 x 1040
        // opens as 1080 x 1040.
        const engine::Vec2Int room = screen->usableSize();
        screen->SetResolution(std::min(record.screenWidth, room.x), std::min(record.screenHeight, room.y), false);
    }
}

ENGINE_COMPONENT(ScreenOptionsRestore);

}  // namespace game
