// An input listener: the receiver of player actions for one part of the game (the board, a window, the
// transition screen, ...). It registers with the shared InputManager_SO in its priority group while it is
// enabled; the input reader fans actions out to the listeners that hold input, and receivers bind the
// events they need.
#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace game {

class InputManager_SO;

class InputListener : public engine::Component {
public:
    // The pointer positions of one frame, as the reader delivers them.
    struct InputUpdateEventArgs {
        engine::Vec3 mousePosition;       // screen pixels
        engine::Vec3 worldMousePosition;  // world units, z 0
    };

    // The content's shared routing asset, used when a listener names none.
    static constexpr const char* kDefaultManagerId = "input/InputManager";

    std::string ListenerName;
    engine::AssetRef<game::InputManager_SO> InputManager_SO;  // the content's default when not set
    bool passInputDown = false;                               // the group below this one holds input too
    int InputGroup = 0;                                       // a higher number is a higher priority

    engine::Event<> OnActivate;
    engine::Event<> OnCancel;
    engine::Event<> OnAccept;
    engine::Event<> OnAlternativeAction;
    engine::Event<> OnEscape;
    engine::Event<> OnOpenBook;
    engine::Event<> OnTrinketUse;
    engine::Event<> OnRoomInfoCyclet;
    engine::Event<> OnRoomInfoOpen;

    engine::Vec3 mousePosition;       // the last pointer position in screen pixels
    engine::Vec3 worldMousePosition;  // in world units
    engine::Vec3 viewportMousePos;    // in viewport units of the main camera

    void Read(engine::FieldReader& r) override;

    // Whether this listener holds input now (false while no reader serves the routing).
    bool IsActive() const;
    // Takes the pointer positions (only while the control type is keyboard and mouse).
    void OnInputUpdate(const InputUpdateEventArgs& args);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Register();
    void Unregister();
};

}  // namespace game
