// The victory relay of the level scene: it holds the current victory rule and relays the rule's verdict on
// the static OnVictory bus, on which the board hub starts the level's victory. The first copy wins; a later
// copy removes its own component.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/board/hub/LevelBuses.h"
#include "game/run/level/VictoryBehaviour.h"

namespace game {

class GameVictoryController : public engine::Component {
public:
    static inline GameVictoryController* instance = nullptr;
    static inline engine::Event<>& OnVictory = LevelBuses::OnVictory;

    std::unique_ptr<game::VictoryBehaviour>
        VictoryBehaviour;  // null until the controller starts or a rule is set

    // Unhooks the current rule, then hooks the new one (null: none).
    void SetBehaviour(std::unique_ptr<game::VictoryBehaviour> rule);
    static void InvokeVictory() { OnVictory.Invoke(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
