// The treasure window as the treasure room sees it: TresureRoomUIController (the HUD's treasure window)
// implements it. The room opens it with its offers; the window reports the player's choice (the chosen tile
// and its item) and the skip button; the room then plays the window's fade for the choice and closes it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Item;

class ITreasureWindow {
public:
    // What the player took: the tile they chose (null: no tile) and its item.
    struct Choice {
        engine::GameObject* tile = nullptr;
        Item* item = nullptr;
    };

    virtual ~ITreasureWindow() = default;

    virtual void CreateWindow(const std::vector<Item*>& items) = 0;
    virtual void CloseWIndow() = 0;
    // The window's answer to a choice: the tiles stop reacting and the others fade.
    virtual void StartFadeAnimation(engine::GameObject* selected) = 0;
    // The skip button's point on the screen, where the skip's gold starts its flight.
    virtual engine::Vec3 SkipButtonScreenPosition() const = 0;
    // Never called once `owner` is destroyed.
    virtual void AddItemSelectedListener(const engine::Object& owner,
                                         std::function<void(const Choice&)> listener) = 0;
    virtual void AddSkipRequestedListener(const engine::Object& owner, std::function<void()> listener) = 0;
};

}  // namespace game
