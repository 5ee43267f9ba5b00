// EventSystem: routes the pointer to the UI and keeps the selected widget (a world service and system).
// At the start of each frame, after the input, it lays out every canvas and sends pointer events: the
// pointer hits the topmost raycast-target graphic under it (canvases by layer and order, later siblings on
// top; canvas groups that do not block raycasts are passed through), and each event goes to the nearest
// handler on that object or its parents. The mouse is one pointer; each real finger is another.
// Keys and gamepads work the selection through the named actions "UI_Up", "UI_Down", "UI_Left", "UI_Right"
// (held, they repeat) and "UI_Submit": a move goes to the selected widget first (a slider, an open list),
// else the selection moves to the nearest reachable widget that way (reachable: shown, interactable and not
// covered at its centre by anything else); with nothing selected, a move selects the topmost widget.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;
class Input;
class InputActions;
class Selectable;

struct RaycastResult {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
};

class EventSystem : public EngineSystem {
public:
    explicit EventSystem(Input* input, InputActions* actions = nullptr) : input_(input), actions_(actions) {}

    void BeginFrame(World& world) override;
    // Lays out the canvases again for drawing (after the game code of the frame moved things).
    void Render(World& world) override;

    // Every raycast target under a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(const World& world, Vec2 screenPoint) const;
    // Whether the pointer was over a UI element when this frame began: -1 the mouse, else a finger id.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object);
    // True while the selection is being changed (handlers of the change run then).
    bool alreadySelecting() const { return selecting_; }

    // Moves the selection (or the selected widget's value) one step, as the keys do.
    void Move(const World& world, MoveDirection direction);
    // Submits the selected widget, as the keys do.
    void Submit();
    // Asks the selected widget to cancel what it has open; true when it had something.
    bool SendCancel();
    // Whether the widget can take the selection now: shown, interactable, and on top at its centre.
    bool IsReachable(const Selectable& widget) const;

private:
    struct Pointer {
        std::vector<Ref<GameObject>> hovered;  // the hit object and its parents
        Ref<GameObject> pressed;               // the down/click handler's object of the press
        Ref<GameObject> dragged;
        Ref<GameObject> hit;  // the topmost raycast target under it when the frame began
        Vec2 pressPosition, last;
        int button = 0;  // the mouse button that holds the pointer down
        bool down = false;
        bool seen = false;
    };
    void Hover(Pointer& p, GameObject* hit, const PointerEventData& e);
    void Press(Pointer& p, GameObject* hit, PointerEventData& e);
    void Release(Pointer& p, GameObject* hit, PointerEventData& e);
    GameObject* Hit(Vec2 point) const;
    void Navigate(const World& world);
    Selectable* Neighbour(const World& world, const GameObject& from, MoveDirection direction) const;
    Selectable* Topmost(const World& world) const;

    Input* input_;
    InputActions* actions_;
    float repeatIn_ = 0;  // seconds until a held move repeats
    const World* world_ = nullptr;
    std::map<int, Pointer> pointers_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

// The nearest object, from `object` up through its parents, with a component of interface H, and that
// component.
template <class H>
H* FindHandler(GameObject* object, GameObject** owner = nullptr);

}  // namespace engine

#include "engine/ui/EventSystemHandlers.h"
