// Loads a scene by name (asynchronously, replacing the loaded scene) or quits the game. With `loadOnStart`
// it loads its scene as soon as it starts (the boot scene opens the menu so); `loadButton` and `quitButton`,
// when set, call LoadScene and ExitGame on their click.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class SceneLoader : public engine::Component {
public:
    std::string sceneName;
    bool loadOnStart = false;
    engine::Ref<engine::Button> loadButton, quitButton;

    void Read(engine::FieldReader& r) override;

    void LoadScene();
    void ExitGame();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
