// Pointer events of the UI: what a component implements to hear about the pointer (the mouse, or a finger)
// entering, leaving, pressing, dragging over and clicking its object or an object below it.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = -1;         // -1 the mouse, else the finger id
    int button = 0;             // 0 left (and every finger), 1 right, 2 middle
    Vec2 position;              // screen pixels, y up
    Vec2 pressPosition;         // where the press began
    Vec2 delta;                 // movement since the last frame
    GameObject* hit = nullptr;  // the object under the pointer
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& e) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& e) = 0;
};
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
// A click: pressed and released on the same handler.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};
// Keys and gamepad on the selected widget: a move (arrows, the pad's cross or stick), a submit (enter, the
// gamepad's south button) and a cancel (asked of the selected widget before the menu's back action).
enum class MoveDirection { Left, Right, Up, Down };
class MoveHandler {
public:
    virtual ~MoveHandler() = default;
    // True when the widget used the move itself (a slider's value); else the selection moves on.
    virtual bool OnMove(MoveDirection direction) = 0;
};
class SubmitHandler {
public:
    virtual ~SubmitHandler() = default;
    virtual void OnSubmit() = 0;
};
class CancelHandler {
public:
    virtual ~CancelHandler() = default;
    // True when the widget had something to cancel (an open list).
    virtual bool OnCancel() = 0;
};

// Told when the event system's selection moves to or from its object.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

}  // namespace engine
