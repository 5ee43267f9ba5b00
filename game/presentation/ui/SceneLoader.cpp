// Scene loading and quitting.
#include "game/presentation/ui/SceneLoader.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace game {

// Passes scene loads and quitting on to the world, from button clicks, from Start or from a direct
// call. Awake binds whichever buttons are set.
void SceneLoader::Read(engine::FieldReader& r) {
    r.Field("sceneName", sceneName);
    r.Field("loadOnStart", loadOnStart);
    r.Field("loadButton", loadButton);
    r.Field("quitButton", quitButton);
}

void SceneLoader::Awake() {
    if (loadButton) loadButton->onClick.Add(*this, [this] { LoadScene(); });
    if (quitButton) quitButton->onClick.Add(*this, [this] { ExitGame(); });
}

void SceneLoader::Start() {
    if (loadOnStart) LoadScene();
}

void SceneLoader::LoadScene() {
    // The name is read at the call, so a change to sceneName counts from the next load.
    world().LoadSceneAsync(sceneName);
}

void SceneLoader::ExitGame() {
    world().Quit();
}

ENGINE_COMPONENT(SceneLoader);

}  // namespace game
