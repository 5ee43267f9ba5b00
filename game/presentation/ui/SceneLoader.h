// Loads a scene by name (asynchronously, replacing the loaded scene) or quits the game. With `loadOnStart`
// it loads its scene as soon as it starts: the boot scene opens the level that way until the main menu
// exists.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class SceneLoader : public engine::Component {
public:
    std::string sceneName;
    bool loadOnStart = false;

    void Read(engine::FieldReader& r) override;

    void LoadScene();
    void ExitGame();

protected:
    void Start() override;
};

}  // namespace game
